#pragma once
// The window side of the internet update: the three controls that start it
// (menu "&Aktualisieren", "&Datenbank aktualisieren" and the update button of
// the draw panel), the stop button "Stoppt das Einlesen" and the status panels.
#include "draws/internet_update.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QAction;

namespace zw {
class Session;
}

namespace zw::gui {

class QtEventPump;

class UpdateController final : public QObject, public UpdateView {
    Q_OBJECT
public:
    using StatusSink = std::function<void(int panel, const QString& text)>;

    UpdateController(Session& session, QtEventPump& pump, StatusSink status, QObject* parent);

    // The controls that start the update and the stop button.
    void addStartControl(QAbstractButton* button);
    void addStartControl(QAction* action);
    void setStopButton(QAbstractButton* stop);

    // Runs the update with this view; errors end in the standard error box.
    void run();

    void showStatus(int panel, const QString& text) override;
    void updateRunning(bool running) override;

private:
    Session& session_;
    QtEventPump& pump_;
    StatusSink status_;
    std::vector<QPointer<QAbstractButton>> startButtons_;
    std::vector<QPointer<QAction>> startActions_;
    QPointer<QAbstractButton> stop_;
    bool running_ = false;
};

} // namespace zw::gui
