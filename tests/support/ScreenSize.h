#pragma once
// The offscreen platform's screen made of a size for a stretch of a test:
// windows shown meanwhile open on a screen of that size, as on a machine
// whose screen it is (its free area the whole screen), and Qt places them
// on it. The screen is as it was when the scope ends.
//
//   const TScreenSize screen(QSize(1024, 768));
//
// Only on the offscreen platform (the widget tests'); another one is left
// as it is, and Applied() tells so.

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QSize>
#include <qpa/qplatformnativeinterface.h>

class TScreenSize {
public:
    explicit TScreenSize(const QSize &size)
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            return;
        QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
        FGet = reinterpret_cast<TGet>(native->nativeResourceForIntegration("configuration"));
        FSet = reinterpret_cast<TSet>(native->nativeResourceForIntegration("setConfiguration"));
        if (!FGet || !FSet)
            return;
        FBefore = FGet(native);
        QJsonObject configuration = FBefore;
        QJsonArray screens = configuration.value(QStringLiteral("screens")).toArray();
        QJsonObject screen = screens.isEmpty() ? QJsonObject() : screens.first().toObject();
        screen.insert(QStringLiteral("x"), 0);
        screen.insert(QStringLiteral("y"), 0);
        screen.insert(QStringLiteral("width"), size.width());
        screen.insert(QStringLiteral("height"), size.height());
        configuration.insert(QStringLiteral("screens"), QJsonArray{screen});
        Apply(configuration);
        FApplied = QGuiApplication::primaryScreen()->geometry().size() == size;
    }
    ~TScreenSize()
    {
        if (FSet)
            Apply(FBefore);
    }
    TScreenSize(const TScreenSize &) = delete;
    TScreenSize &operator=(const TScreenSize &) = delete;

    // The screen is of the size asked for.
    bool Applied() const { return FApplied; }

private:
    using TGet = QJsonObject (*)(QPlatformNativeInterface *);
    using TSet = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    TGet FGet = nullptr;
    TSet FSet = nullptr;
    QJsonObject FBefore;
    bool FApplied = false;

    void Apply(const QJsonObject &configuration)
    {
        FSet(configuration, QGuiApplication::platformNativeInterface());
        // The screen's new geometry reaches QScreen through the window
        // system's events.
        QGuiApplication::processEvents();
    }
};
