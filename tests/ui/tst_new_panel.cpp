/*
 * Checks a panel started on a fresh home with only the default data: the first register batch sent
 * to the controller, and the values the settings pages display. The fixture keeps its state across
 * cases, so every case runs on one panel and firstBatch, declared first, sees the writes from
 * start-up. Two file-local helpers serve pagesShowDefaults: anyItem finds an item by objectName
 * whether shown or not, and read follows a dotted property path to the value compared.
 */
#include "paneltest.h"

#include <QQuickItem>
#include <QtTest>

namespace {
// Prefix for the page paths in pagesShowDefaults_data, whose rows give paths relative to it.
const QString kPages = QStringLiteral("qrc:/VevOdara_new/Design/Application/");

// An item of that name under root, shown or not (the service area is hidden until unlocked).
QQuickItem *anyItem(QQuickItem *root, const QString &name)
{
    // Depth-first search that returns root itself when its name matches, otherwise the first match
    // in child order; visibility is not checked.
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = anyItem(child, name))
            return found;
    }
    return nullptr;
}

// A property, or a property of an object a property names ("textInput.text").
QVariant read(QObject *object, const QString &path)
{
    // For "textInput.text" the loop reads textInput as an object and the last part, text, is read
    // from it; a missing object along the way yields an invalid QVariant, which fails any
    // comparison.
    const QStringList parts = path.split('.');
    for (int i = 0; object && i < parts.size() - 1; ++i)
        object = object->property(qPrintable(parts.at(i))).value<QObject *>();
    return object ? object->property(qPrintable(parts.last())) : QVariant();
}
} // namespace

// A panel as it leaves the factory: the default data alone, nothing stored by a run before.
// What the controller hears first and what every page shows are the specified defaults, not
// the zeros of keys that were never stored.
class TestNewPanel : public PanelTest
{
    Q_OBJECT
public:
    // KeepState keeps one panel for all cases; QtTest runs the slots in declaration order, which
    // lets firstBatch see the start-up writes.
    TestNewPanel() : PanelTest(EachCase::KeepState) {}

private slots:
    // First: the start-up batch goes out once, a second after start.
    void firstBatch();
    void pagesShowDefaults_data();
    void pagesShowDefaults();
};

void TestNewPanel::firstBatch()
{
    // The guest's first preset (100 °C, 60 s) and the machine parameters as shipped.
    const QStringList expected = {"$100=1000", "$102=60", "$106=0", "$107=1", "$108=0"};
    // Waits up to ten seconds for the batch's last line before scanning everything written.
    QVERIFY(panel->waitWrite("$108=0", 10000));
    const QStringList writes = panel->controller().writes();
    // The batch is taken from the first $100= line, so anything written before it is ignored.
    int first = 0;
    while (first < writes.size() && !writes.at(first).startsWith("$100="))
        ++first;
    QVERIFY2(first < writes.size(), qPrintable(writes.join(' ')));
    QStringList batch;
    // Only a line repeated directly after itself is dropped: "A A B" counts as "A B", while "A B
    // A" keeps both A lines.
    for (int i = first; i < writes.size() && batch.size() < expected.size(); ++i) {
        if (batch.isEmpty() || batch.last() != writes.at(i)) // a line resent counts once
            batch << writes.at(i);
    }
    QCOMPARE(batch, expected);
}

void TestNewPanel::pagesShowDefaults_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("property");
    // Held as QVariant so that colours, integers, booleans and strings can share one column.
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("factory date shown") << "Setting/productdate.qml"
                                        << "productDateShown"
                                        << "value" << QVariant("2025-01-01");
    QTest::newRow("factory date field") << "Setting/productdate.qml"
                                        << "productDateField"
                                        << "textInput.text" << QVariant("2025-01-01");
    QTest::newRow("temperature offset") << "Setting/CtrlTemperature.qml"
                                        << "temperatureOffsetField"
                                        << "textInput.text" << QVariant("0");
    QTest::newRow("overshoot P") << "Setting/CtrlTemperature.qml"
                                 << "overshootField"
                                 << "textInput.text" << QVariant("1");
    QTest::newRow("full power") << "Setting/CtrlTemperature.qml"
                                << "fullPowerField"
                                << "textInput.text" << QVariant("0");
    QTest::newRow("calibration weight") << "Setting/CtrlTemperature.qml"
                                        << "calibrationWeightField"
                                        << "textInput.text" << QVariant("0");
    QTest::newRow("brightness") << "Setting/brightSetting.qml"
                                << "brightnessSlider"
                                << "cur_value" << QVariant(100);
    QTest::newRow("volume") << "Setting/volumeSetting.qml"
                            << "volumeSlider"
                            << "cur_value" << QVariant(20);
    QTest::newRow("key beep") << "Setting/beepsetting.qml"
                              << "keyBeepCheck"
                              << "check_box.checked" << QVariant(false);
    QTest::newRow("countdown beep") << "Setting/beepsetting.qml"
                                    << "countBeepCheck"
                                    << "check_box.checked" << QVariant(false);
    QTest::newRow("ambient temperature") << "Setting/showsetting.qml"
                                         << "showTemperatureCheck"
                                         << "check_box.checked" << QVariant(true);
    QTest::newRow("ambient humidity") << "Setting/showsetting.qml"
                                      << "showHumidityCheck"
                                      << "check_box.checked" << QVariant(true);
    QTest::newRow("wallpaper") << "Setting/CtrlBackground.qml"
                               << "wallpaperTile0"
                               << "color" << QVariant(QColor("#ff8800"));
}

void TestNewPanel::pagesShowDefaults()
{
    QFETCH(QString, page);
    QFETCH(QString, item);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    panel->showPage(kPages + page);
    QQuickItem *found = nullptr;
    // The assignment sits inside the retried condition, so found holds the item once it exists.
    QTRY_VERIFY((found = anyItem(panel->window()->contentItem(), item)));
    const QVariant shown = read(found, property);
    // Colours are compared as QColor and numbers through toInt, so a property holding 100 in
    // another numeric type still matches; strings and booleans compare as variants.
    if (expected.userType() == QMetaType::QColor)
        QCOMPARE(shown.value<QColor>(), expected.value<QColor>());
    else if (expected.userType() == QMetaType::Int)
        QCOMPARE(shown.toInt(), expected.toInt());
    else
        QCOMPARE(shown, expected);
}

QTEST_MAIN(TestNewPanel)
#include "tst_new_panel.moc"
