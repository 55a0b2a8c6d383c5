import QtQuick 2.12
import QtTest 1.2
import VNQML 1.0
import "qrc:/VevOdara_new/Design"

// The work screen's large keys fit their labels by the font's line height per pixel of size,
// without measuring a font at every size: the ratio must be the bundled font's, and a label must
// come out at the largest size that fits its key.
TestWindow {
    id: root

    Component {
        id: metricsComponent
        FontMetrics {
            font.family: localFont.name
        }
    }
    Component {
        id: keyComponent
        PanelKey {
            label: "启动"
        }
    }

    TestCase {
        name: "PanelKey"
        when: windowShown

        function lineHeight(size, bold) {
            var metrics = createTemporaryObject(metricsComponent, root);
            metrics.font.pixelSize = size;
            metrics.font.bold = bold;
            return metrics.height;
        }

        function test_lineHeightIsTheFonts() {
            tryCompare(localFont, "status", FontLoader.Ready);
            var sizes = [10, 14, 18, 25, 27, 30, 36, 62, 112];
            for (var i = 0; i < sizes.length; ++i) {
                for (var bold = 0; bold < 2; ++bold) {
                    var height = lineHeight(sizes[i], bold === 1);
                    var bound = Theme.lineHeightRatio * sizes[i];
                    var where = sizes[i] + " px" + (bold ? " bold" : "") + ": " + height;
                    // Never taller than the keys reckon with, and not so much smaller that a
                    // label shrinks for nothing.
                    verify(height <= bound + Theme.lineHeightSlack, where);
                    verify(height >= bound, where);
                }
            }
        }

        function test_labelTakesTheLargestSizeThatFits_data() {
            return [
                {"tag": "room to spare", "height": 120, "labelSize": 30},
                {"tag": "work screen's minus and plus", "height": 56, "labelSize": 40},
                {"tag": "bottom bar's start", "height": 74, "labelSize": 36},
                {"tag": "low", "height": 33, "labelSize": 40},
                {"tag": "no room", "height": 10, "labelSize": 40}
            ];
        }
        function test_labelTakesTheLargestSizeThatFits(data) {
            tryCompare(localFont, "status", FontLoader.Ready);
            var key = createTemporaryObject(keyComponent, root, {
                    "width": 185,
                    "height": data.height,
                    "labelSize": data.labelSize
                });
            var room = key.height - 2 * key.margin;
            var size = key.fittedSize;
            verify(size >= 1 && size <= data.labelSize, size);
            if (size > 1)
                verify(lineHeight(size, true) <= room, size + " px in " + room);
            // At most a pixel of size is given away to the reckoning.
            if (size < data.labelSize)
                verify(lineHeight(size + 2, true) > room, size + " px in " + room);
        }
    }
}
