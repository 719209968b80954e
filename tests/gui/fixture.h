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

// Whether anything is drawn where a widget stands in its window: where a
// transparent label draws nothing, the window shows one colour.
inline bool drawsAnything(QWidget* widget)
{
    auto* window = widget->window();
    const QImage image = window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
    return false;
}

// Widgets unloaded with deleteLater are gone once deferred deletes have run.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
