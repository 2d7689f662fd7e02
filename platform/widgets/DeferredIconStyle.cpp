/*
 * Icon requests that come without an option get an icon whose picture the base style fetches only
 * on first use. Requests that carry an option go straight to the base.
 */
#include "platform/widgets/DeferredIconStyle.h"

#include "platform/widgets/DeferredIconEngine.h"

#include <QPointer>
#include <QWidget>

DeferredIconStyle::DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (option) {
        // An option describes the moment of the asking; it cannot be kept.
        return QProxyStyle::standardIcon(picture, option, widget);
    }
    QPointer<const QWidget> asker(widget);
    QPointer<const QStyle> base(baseStyle());
    // The guarded pointers turn a late fetch into a null icon if the base style, or a widget that
    // asked, is gone by then.
    return QIcon(new DeferredIconEngine([base, asker, picture, asked = widget != nullptr] {
        if (!base || (asked && !asker)) {
            return QIcon();
        }
        return base->standardIcon(picture, nullptr, asker.data());
    }));
}
