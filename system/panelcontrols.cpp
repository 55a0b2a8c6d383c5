/*
 * Maps the screens' brightness and volume onto the display's and the codec's values. Brightness is
 * written into two device files through Board; volume is applied by an amixer command that Board
 * runs in the background.
 */
#include "panelcontrols.h"

#include "board.h"
#include "systemlog.h"

namespace PanelControls {

int backlightValue(int brightness)
{
    // Example: brightness 150 gives 50, brightness 0 gives 200.
    return 200 - brightness;
}

void setBacklight(int brightness)
{
    const int value = backlightValue(brightness);
    Board &board = Board::instance();
    // The display's debug interface takes the value, then "1" into start to apply it.
    board.writeDevice(BoardPaths::backlightParam(), QByteArray::number(value));
    qCInfo(lcTavrio).noquote() << QStringLiteral("亮度:%1").arg(value);
    // The value must be written before the start file; otherwise the display would apply the old
    // value.
    board.writeDevice(BoardPaths::backlightStart(), QByteArrayLiteral("1"));
}

int mixerValue(int volume)
{
    const int value = 40 - volume;
    // Example: volume 25 gives 15; volume 31 gives 9, which becomes 10; volume 35 also gives 10.
    return value <= 9 ? 10 : value;
}

QString mixerCommand(int volume)
{
    return QStringLiteral("amixer -D hw:audiocodec cset name='digital volume' %1")
        .arg(mixerValue(volume));
}

void setVolume(int volume)
{
    const QString command = mixerCommand(volume);
    Board::instance().start(command, [command](const Board::Result &result) {
        qCInfo(lcTavrio).noquote()
            << QStringLiteral("%1: status %2").arg(command).arg(result.exitCode);
    });
    qCInfo(lcTavrio).noquote() << command;
}

void setBeeper(bool on)
{
    Board::instance().setBeeper(on);
}

} // namespace PanelControls
