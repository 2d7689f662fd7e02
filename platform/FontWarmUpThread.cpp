// Where the fonts come from fontconfig and FreeType, which Qt uses from any
// thread.

#include "platform/FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QThread>

FontWarmUp::FontWarmUp()
    : m_worker(QThread::create([] {
          // The list is shared by every thread; the metrics, kept only by
          // this one, also bring the default font's files and fontconfig's
          // own caches in, which the window's fonts then find ready.
          QFontDatabase::families();
          QFontMetrics(QGuiApplication::font()).horizontalAdvance(QLatin1Char('0'));
      })) {
    m_worker->start();
}

FontWarmUp::~FontWarmUp() {
    m_worker->wait();
}
