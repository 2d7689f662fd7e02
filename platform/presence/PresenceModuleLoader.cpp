/*
 * Loads the presence module only when one of its sources is first asked, and stands in for each of
 * its sources until then. All the ModuleSources share one ModuleLoader through a shared_ptr. On
 * its first ask, each ModuleSource gets the factory from the loader, creates its own source by
 * name, and passes every later ask on to that source. The loader searches the folders once, in
 * order, and resolves the factory from the first file that exists and exports it. A failure is
 * remembered, so the search and its warning happen only once for all sources.
 */
#include "platform/presence/PresenceModule.h"

#include "core/ProductIdentity.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace presence {

class ModuleLoader {
public:
    explicit ModuleLoader(QStringList folders) : m_folders(std::move(folders)) {}

    // Null, said once, when the module cannot be loaded.
    presencemodule::Factory factory() {
        // m_tried makes load run at most once: after a failed load, every later call returns null
        // at once, with no new search or warning.
        if (!m_tried) {
            m_tried = true;
            load();
        }
        return m_factory;
    }

private:
    void load() {
        QStringList tried;
        for (const QString& folder : std::as_const(m_folders)) {
            const QString file =
                QDir(folder).filePath(QString::fromUtf8(product::kPresenceModuleFile));
            // QLibrary would try other names and suffixes too: only this one.
            if (!QFileInfo::exists(file)) {
                tried << QStringLiteral("%1 (no such file)").arg(file);
                continue;
            }
            // One QLibrary is reused for each folder tried; resolve loads the file, and when it
            // fails, errorString gives the reason recorded in the warning.
            m_library.setFileName(file);
            m_factory = reinterpret_cast<presencemodule::Factory>(
                m_library.resolve(presencemodule::kFactoryName));
            // The first file that exports the factory wins, and the later folders are never looked
            // at.
            if (m_factory) {
                return;
            }
            tried << QStringLiteral("%1 (%2)").arg(file, m_library.errorString());
        }
        qWarning("The presence module cannot be loaded; calls, full-screen windows, the time "
                 "away and GNOME's Do Not Disturb read as not holding: %ls",
                 qUtf16Printable(tried.join(QStringLiteral("; "))));
    }

    QStringList m_folders;
    QLibrary m_library;
    presencemodule::Factory m_factory = nullptr;
    bool m_tried = false;
};

namespace {

class ModuleSource final : public PresenceSource {
public:
    ModuleSource(std::shared_ptr<ModuleLoader> module, const char* name)
        : m_module(std::move(module)), m_name(name) {}

    void ask(Answer answer) override {
        // m_absent stops a failed create from being retried: once the factory is null or knows no
        // such name, every later ask goes straight to the empty answer.
        if (!m_source && !m_absent) {
            presencemodule::Factory create = m_module->factory();
            m_source.reset(create ? create(m_name) : nullptr);
            m_absent = !m_source;
            // This warns only when the module loaded but has no source of this name; a module that
            // could not load has already warned once in load.
            if (create && m_absent) {
                qWarning("The presence module has no source \"%s\"", m_name);
            }
        }
        if (m_source) {
            m_source->ask(std::move(answer));
        } else {
            // With no source, the answer is an empty Presence, so each of this source's conditions
            // reads as not holding.
            answer(Presence{});
        }
    }

private:
    // Declared first, so that the module's source is gone before it.
    std::shared_ptr<ModuleLoader> m_module;
    // Only the pointer is kept, so the caller's string must outlive this source.
    const char* m_name;
    std::unique_ptr<PresenceSource> m_source;
    bool m_absent = false;
};

} // namespace

std::shared_ptr<ModuleLoader> presenceModule(QStringList folders) {
    return std::make_shared<ModuleLoader>(std::move(folders));
}

std::unique_ptr<PresenceSource> moduleSource(std::shared_ptr<ModuleLoader> module,
                                             const char* name) {
    return std::make_unique<ModuleSource>(std::move(module), name);
}

} // namespace presence
