import QtQuick 2.12
import QtTest 1.2
import VNQML 1.0

// The buttons: key click, tap discrimination, long press and the tile's delete badge.
Item {
    id: root
    width: 800
    height: 480

    // The key clicks the library asks for, in order (true: down).
    property var keyClicks: []
    Connections {
        target: Host
        onKeyClick: root.keyClicks.push(down)
    }

    VButton_Text {
        id: button
        x: 10
        y: 10
        width: 200
        height: 60
        btn_text: "OK"
    }
    VButton_Text_Icon_User {
        id: userButton
        x: 10
        y: 100
        width: 200
        height: 60
    }
    Component {
        id: tileComponent
        VButton_Icon_Text_RM {
            x: 300
            y: 100
            width: 120
            height: 120
        }
    }

    Component {
        id: menuTileComponent
        VButton_Icon_Text {
            x: 300
            y: 100
            width: 156
            height: 120
        }
    }

    SignalSpy {
        id: clickSpy
        target: button
        signalName: "click"
    }
    SignalSpy {
        id: doubleSpy
        target: button
        signalName: "doubleclick"
    }
    SignalSpy {
        id: upSpy
        target: button
        signalName: "buttonUp"
    }
    SignalSpy {
        id: longSpy
        target: userButton
        signalName: "presslong"
    }

    TestCase {
        name: "Buttons"
        when: windowShown

        function init() {
            root.keyClicks = [];
            clickSpy.clear();
            doubleSpy.clear();
            upSpy.clear();
            longSpy.clear();
            // A gesture of the test before reports nothing into this one.
            gestureDone(button);
            gestureDone(userButton);
            clickSpy.clear();
            doubleSpy.clear();
            longSpy.clear();
        }

        // Waits until the button's gesture timers (tap, double tap, hold) have run out: after
        // that it reports nothing more of the gestures so far.
        function gestureDone(item) {
            var timers = [];
            for (var i = 0; i < item.resources.length; ++i) {
                var r = item.resources[i];
                if (r.interval !== undefined && r.running !== undefined)
                    timers.push(r);
            }
            verify(timers.length > 0, "the button has no gesture timer");
            tryVerify(function () {
                return timers.every(function (t) { return !t.running; });
            }, 2000, "the gesture timers run out");
        }

        function test_single_tap_clicks_after_300ms() {
            var started = Date.now();
            mouseClick(button);
            compare(upSpy.count, 1);
            compare(clickSpy.count, 0);
            clickSpy.wait(1000);
            verify(Date.now() - started >= 290);
            compare(doubleSpy.count, 0);
            compare(root.keyClicks, [true, false]);
        }

        function test_two_taps_on_different_spots_give_one_doubleclick() {
            mouseClick(button, 10, 10);
            mouseClick(button, 180, 50);
            doubleSpy.wait(1000);
            gestureDone(button);
            compare(doubleSpy.count, 1);
            compare(clickSpy.count, 0);
            // and the next single tap is a click again
            mouseClick(button);
            clickSpy.wait(1000);
            compare(doubleSpy.count, 1);
        }

        function test_double_click_of_the_pointer_system() {
            mouseDoubleClickSequence(button);
            compare(doubleSpy.count, 1);
            clickSpy.wait(1000);
            compare(clickSpy.count, 1);
            compare(doubleSpy.count, 1);
        }

        function test_long_press() {
            mousePress(userButton);
            longSpy.wait(1500);
            compare(longSpy.count, 1);
            mouseRelease(userButton);

            // A press let go before the hold time reports no long press, also once its timer ran.
            mousePress(userButton);
            mouseRelease(userButton);
            gestureDone(userButton);
            compare(longSpy.count, 1);
        }

        // Both tiles act at press when no badge is asked for. The menu tile draws a square icon
        // centred in it, the other tile's image fills it inside its border.
        function test_tile_without_badge_acts_at_press_data() {
            return [{ "tag": "badge tile", "component": tileComponent, "imageWidth": 118 }, { "tag": "menu tile", "component": menuTileComponent, "imageWidth": 120 }];
        }
        function test_tile_without_badge_acts_at_press(data) {
            var tile = createTemporaryObject(data.component, root, { "checkable": true });
            var click = createTemporaryObject(spyComponent, root, { "target": tile, "signalName": "click_checked" });
            var release = createTemporaryObject(spyComponent, root, { "target": tile, "signalName": "release" });
            compare(tile.image.width, data.imageWidth);
            compare(tile.image.x + tile.image.width / 2, tile.width / 2);
            mousePress(tile);
            compare(click.count, 1);
            compare(release.count, 0);
            mouseRelease(tile);
            compare(release.count, 1);
            verify(tile.checked);
        }

        function test_tile_short_tap_with_badge_enabled() {
            var tile = createTemporaryObject(tileComponent, root, { "useRMrect": true });
            var click = createTemporaryObject(spyComponent, root, { "target": tile, "signalName": "click" });
            var release = createTemporaryObject(spyComponent, root, { "target": tile, "signalName": "release" });
            mouseClick(tile);
            compare(release.count, 1);
            compare(click.count, 0);
            click.wait(1000);
            verify(!tile.bRMpimshow);
        }

        function test_tile_long_press_shows_badge_and_swallows_release() {
            var tile = createTemporaryObject(tileComponent, root, { "useRMrect": true });
            var click = createTemporaryObject(spyComponent, root, { "target": tile, "signalName": "click" });
            var release = createTemporaryObject(spyComponent, root, { "target": tile, "signalName": "release" });
            var pressrm = createTemporaryObject(spyComponent, root, { "target": tile, "signalName": "pressrm" });
            mousePress(tile);
            tryCompare(tile, "bRMpimshow", true, 1500);
            mouseRelease(tile);
            compare(release.count, 0);
            gestureDone(tile);
            compare(click.count, 0);

            var badge = findChild(tile, "deleteBadge");
            mousePress(badge);
            compare(pressrm.count, 1);
            mouseRelease(badge);

            // pressing the tile hides the badge and clicks at once
            mousePress(tile);
            verify(!tile.bRMpimshow);
            compare(click.count, 1);
            mouseRelease(tile);
            compare(release.count, 1);
            compare(tile.clickCount, 0);
            gestureDone(tile);
            compare(click.count, 1); // no second click from the same tap
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "TileCaption"
        when: windowShown

        // A long name keeps a legible size: it takes a second line, broken inside a word that
        // has no blank, and is cut with an ellipsis only when two lines are not enough.
        function test_long_names_data() {
            return [
                { "tag": "short", "name": "Mug", "lines": 1, "cut": false },
                { "tag": "one long word", "name": "Tshirt_white_cotton_large_front", "lines": 2, "cut": false },
                { "tag": "longer than two lines", "name": "Tshirt_white_cotton_large_front_and_back_with_long_sleeves", "lines": 2, "cut": true }
            ];
        }
        function test_long_names(data) {
            var tile = createTemporaryObject(tileComponent, root, { "tag": data.name, "font_pSize": 14 });
            var caption = tile.lbname;
            compare(caption.lineCount, data.lines);
            compare(caption.truncated, data.cut);
            // Not shrunk below the smallest text size (14 pt, 96 dpi): each line is that high.
            verify(caption.contentHeight >= data.lines * 14 * 96 / 72, "line height " + caption.contentHeight / data.lines);
            verify(caption.contentHeight <= caption.height + 2);
        }
    }
}
