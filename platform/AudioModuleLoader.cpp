/*
 * Loads the sound module on first need, from the first of its folders whose module file exports
 * the factory, and starts and stops the audio through it. A failed load returns false on each
 * start, so a later start tries again, but is warned of only once.
 */
#include "platform/AudioModuleLoader.h"

#include "core/ProductIdentity.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

bool AudioModuleLoader::start() {
    if (m_started) {
        return true;
    }
    if (!m_module && !load()) {
        return false;
    }
    m_started = m_module->start(product::kDisplayName);
    return m_started;
}

void AudioModuleLoader::stop() {
    if (m_started) {
        m_module->stop();
    }
    m_started = false;
    outputs = 0;
}

QString AudioModuleLoader::error() const {
    return m_module ? QString::fromUtf8(m_module->error())
                    : QStringLiteral("the sound output module is not loaded");
}

bool AudioModuleLoader::load() {
    QStringList tried;
    for (const QString& folder : std::as_const(m_folders)) {
        const QString file = QDir(folder).filePath(QString::fromUtf8(product::kAudioModuleFile));
        // QLibrary would try other names and suffixes too: only this one.
        if (!QFileInfo::exists(file)) {
            tried << QStringLiteral("%1 (no such file)").arg(file);
            continue;
        }
        // A file that cannot be loaded or lacks the factory symbol adds the library's error to the
        // list, and the next folder is tried.
        m_library.setFileName(file);
        auto create =
            reinterpret_cast<audiomodule::Factory>(m_library.resolve(audiomodule::kFactoryName));
        if (create) {
            m_module.reset(create());
            return true;
        }
        tried << QStringLiteral("%1 (%2)").arg(file, m_library.errorString());
    }
    if (!m_toldNotLoaded) {
        m_toldNotLoaded = true;
        qWarning("The sound output module cannot be loaded; the clock goes on without sound: %ls",
                 qUtf16Printable(tried.join(QStringLiteral("; "))));
    }
    return false;
}
