#pragma once

// Finding the program's real widgets by the names the windows give them.

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

inline QWidget* topLevel(const char* name)
{
    for (auto* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

template <typename T = QWidget>
T* control(const char* form, const char* name)
{
    auto* window = topLevel(form);
    return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
}

// Through the window, as the platform delivers it, so the toolkit decides
// which widget is under the pointer.
inline void clickAt(QWidget* widget, QPoint pos)
{
    auto* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, pos));
}

// Whether a widget draws anything at all: a transparent label that draws
// nothing grabs as transparent pixels only.
inline bool drawsAnything(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// Widgets unloaded with deleteLater are gone once deferred deletes have run.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
