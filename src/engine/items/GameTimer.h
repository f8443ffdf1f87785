#pragma once

#include <QObject>
#include <QQmlEngine>

#include "engine/Owner.h"

namespace tavolux {

// A QML timer on the game's clock. A pause between the loops of an animation keeps the window drawing frames
// of nothing; this waits without asking for any, and keeps pace with the clock as the scene's animations do.
class GameTimer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval MEMBER interval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ IsRunning WRITE SetRunning NOTIFY runningChanged)
    Q_PROPERTY(bool repeat MEMBER repeat NOTIFY repeatChanged)

public:
    using QObject::QObject;

    bool IsRunning() const { return running; }
    void SetRunning(bool run);

Q_SIGNALS:
    void intervalChanged();
    void runningChanged();
    void repeatChanged();
    void triggered();

private:
    void Wait();

    int interval = 1000;
    bool running = false;
    bool repeat = false;
    Owner waits;
};

}  // namespace tavolux
