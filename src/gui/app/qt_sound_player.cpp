#include "app/qt_sound_player.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace zw::gui {

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent) {}

void QtSoundPlayer::play(const QString& path)
{
    lastRequested_ = path;
    // Without an output the effect claims to play forever and never ends.
    if (QMediaDevices::audioOutputs().isEmpty() || !QFileInfo::exists(path)) return;
    if (!effect_) effect_ = new QSoundEffect(this);
    const QUrl source = QUrl::fromLocalFile(path);
    if (effect_->source() != source) effect_->setSource(source);
    effect_->play();
}

} // namespace zw::gui
