// Every scene of the screenshots and every page, shown in each of the seven languages on the real
// window: no text may be elided, clipped by its own box, run out of the box drawn around it,
// (outside Chinese) still show a Chinese source text, or hold a character that none of the fonts
// the panel ships has; no label may touch its value; a list longer than its view shows a scroll
// bar, and one that fits shows none.

#include "acppmain.h"
#include "panelfixture.h"
#include "scenes.h"
#include "startup.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QRawFont>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Some slack for rounding of scaled fonts and anti-aliasing.
constexpr qreal kSlack = 2.0;
// The least room between the glyphs of a label and those of its value on the same line.
constexpr qreal kLabelGap = 4.0;

bool shown(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0.0)
            return false;
    }
    return true;
}

// The box drawn around a text: its nearest ancestor that paints a fill or a border.
const QQuickItem *drawnBox(const QQuickItem *text)
{
    for (const QQuickItem *i = text->parentItem(); i; i = i->parentItem()) {
        if (!i->inherits("QQuickRectangle"))
            continue;
        const QColor fill = i->property("color").value<QColor>();
        const QObject *border = i->property("border").value<QObject *>();
        const qreal borderWidth = border ? border->property("width").toReal() : 0.0;
        if ((fill.alpha() > 0 || borderWidth > 0) && i->width() > 0 && i->height() > 0)
            return i;
    }
    return nullptr;
}

// The rectangle the text's glyphs take, in scene coordinates.
QRectF paintedRect(const QQuickItem *text)
{
    const qreal w = text->property("contentWidth").toReal();
    const qreal h = text->property("contentHeight").toReal();
    const int hAlign = text->property("effectiveHorizontalAlignment").toInt();
    const int vAlign = text->property("verticalAlignment").toInt();
    qreal x = 0;
    if (hAlign & Qt::AlignHCenter)
        x = (text->width() - w) / 2;
    else if (hAlign & Qt::AlignRight)
        x = text->width() - w;
    qreal y = 0;
    if (vAlign & Qt::AlignVCenter)
        y = (text->height() - h) / 2;
    else if (vAlign & Qt::AlignBottom)
        y = text->height() - h;
    return text->mapRectToScene(QRectF(x, y, w, h));
}

QString describe(const QQuickItem *text)
{
    const QString name = text->objectName().isEmpty() ? QString() : text->objectName() + ' ';
    return QStringLiteral("%1\"%2\"").arg(name, text->property("text").toString());
}

void collectTexts(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickText"))
        out.append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, out);
}

// The fonts the panel ships, as the program finds them.
const QList<QRawFont> &shippedFonts()
{
    static const QList<QRawFont> fonts = [] {
        QList<QRawFont> list;
        const QDir folder(Startup::fontsFolder());
        for (const QString &file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            list << QRawFont(folder.filePath(file), 12);
        return list;
    }();
    return fonts;
}

QString missingCharacters(const QString &text)
{
    QString missing;
    const QVector<uint> codes = text.toUcs4();
    for (const uint code : codes) {
        if (QChar::isSpace(code) || QChar::category(code) == QChar::Other_Control ||
            QChar::category(code) == QChar::Other_Format)
            continue;
        const auto &fonts = shippedFonts();
        if (std::none_of(fonts.cbegin(), fonts.cend(),
                         [code](const QRawFont &f) { return f.supportsCharacter(code); }))
            missing += QStringLiteral(" U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    }
    return missing;
}

// A label and its value (the two texts of a VText) on one line keep a gap between them.
void labelGaps(QQuickItem *item, QStringList &found)
{
    if (!item->isVisible())
        return;
    auto *label = item->property("textl").value<QQuickItem *>();
    auto *value = item->property("textr").value<QQuickItem *>();
    if (label && value && shown(label) && shown(value) &&
        !label->property("text").toString().trimmed().isEmpty() &&
        !value->property("text").toString().trimmed().isEmpty()) {
        const QRectF l = paintedRect(label);
        const QRectF v = paintedRect(value);
        const bool sameLine = l.top() < v.bottom() && v.top() < l.bottom();
        if (sameLine && v.left() - l.right() < kLabelGap)
            found << QStringLiteral("%1 and %2: %3 px apart")
                         .arg(describe(label), describe(value))
                         .arg(v.left() - l.right());
    }
    for (QQuickItem *child : item->childItems())
        labelGaps(child, found);
}

// A vertical list shows a scroll bar exactly when it is longer than its view.
void scrollHints(QQuickItem *item, QStringList &found)
{
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickFlickable") && shown(item) && item->height() > 0) {
        const qreal content = item->property("contentHeight").toReal();
        const bool scrolls = content > item->height() + kSlack;
        bool hinted = false;
        for (QQuickItem *child : item->childItems()) {
            if (!child->inherits("QQuickScrollBar") ||
                child->property("orientation").toInt() != Qt::Vertical)
                continue;
            auto *handle = child->property("contentItem").value<QQuickItem *>();
            hinted = hinted || (handle && shown(handle) && child->width() > 0);
        }
        const QString name =
            item->objectName().isEmpty() ? QStringLiteral("a list") : item->objectName();
        if (scrolls && !hinted)
            found << name + QStringLiteral(": longer than its view (%1 of %2) without a scroll bar")
                                .arg(content)
                                .arg(item->height());
        if (!scrolls && hinted)
            found << name + QStringLiteral(": fits its view, yet shows a scroll bar");
    }
    for (QQuickItem *child : item->childItems())
        scrollHints(child, found);
}

QStringList faults(QQuickWindow *window, bool chinese)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{3400}-\\x{9fff}]"));
    QStringList found;
    QList<QQuickItem *> texts;
    collectTexts(window->contentItem(), texts);
    for (QQuickItem *text : texts) {
        const QString shownText = text->property("text").toString();
        if (!shown(text) || shownText.trimmed().isEmpty())
            continue;
        const QString what = describe(text);
        // The language list names each language in its own words, Chinese included.
        static const QString chineseName = QStringLiteral("中文(简体)");
        if (!chinese && shownText != chineseName && cjk.match(shownText).hasMatch())
            found << what + QStringLiteral(": Chinese text");
        const QString missing = missingCharacters(shownText);
        if (!missing.isEmpty())
            found << what + QStringLiteral(": in no shipped font:") + missing;
        if (text->property("truncated").toBool())
            found << what + QStringLiteral(": elided or cut to its lines");
        const qreal w = text->property("contentWidth").toReal();
        const qreal h = text->property("contentHeight").toReal();
        if (w > text->width() + kSlack || h > text->height() + kSlack)
            found << what + QStringLiteral(": %1 x %2 in a box of %3 x %4")
                                .arg(w)
                                .arg(h)
                                .arg(text->width())
                                .arg(text->height());
        // Only a text laid out inside a box must stay in it: a caption under a tile is meant
        // to be outside the tile.
        const QQuickItem *box = drawnBox(text);
        const QPointF centre = text->mapToScene(QPointF(text->width() / 2, text->height() / 2));
        if (box &&
            box->mapRectToScene(QRectF(0, 0, box->width(), box->height())).contains(centre)) {
            const QRectF boxRect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()))
                                       .adjusted(-kSlack, -kSlack, kSlack, kSlack);
            if (!boxRect.contains(paintedRect(text)))
                found << what + QStringLiteral(": runs out of its %1")
                                    .arg(box->objectName().isEmpty() ? QStringLiteral("box")
                                                                     : box->objectName());
        }
    }
    labelGaps(window->contentItem(), found);
    scrollHints(window->contentItem(), found);
    return found;
}

} // namespace

class TestAllLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void texts_fit_and_are_translated_data();
    void texts_fit_and_are_translated();
    void cleanupTestCase();

private:
    // Shows the frame the script built, whatever it was, before its texts are measured.
    bool render();

    PanelFixture m_panel;
    QTranslator m_translator;
    int m_language = -1;
};

void TestAllLanguages::initTestCase()
{
    QVERIFY(m_panel.start());
    QVERIFY(m_panel.reset());
}

void TestAllLanguages::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

bool TestAllLanguages::render()
{
    // destroy() of QML objects is deferred to the event loop, which this is not: the page
    // replaced must be gone before the layer is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QSignalSpy swapped(m_panel.window(), &QQuickWindow::frameSwapped);
    m_panel.window()->update();
    return swapped.wait(5000);
}

void TestAllLanguages::texts_fit_and_are_translated_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("page");
    for (int language = 0; language < 7; ++language) {
        for (const Scene &scene : kScenes) {
            QTest::addRow("%d %s", language, scene.file)
                << language << QString::fromUtf8(scene.script) << false;
        }
        for (const QString &path : designPages()) {
            QTest::addRow("%d %s", language, qPrintable(path.mid(22)))
                << language << QStringLiteral("show_qml('qrc%1', m_root)").arg(path) << true;
        }
    }
}

void TestAllLanguages::texts_fit_and_are_translated()
{
    QFETCH(int, language);
    QFETCH(QString, script);
    QFETCH(bool, page);

    if (language != m_language) {
        QCoreApplication::removeTranslator(&m_translator);
        // The files and the folder the program itself loads at start.
        const QString file =
            Startup::languageFolder() + Startup::languageFileName(QString::number(language));
        QVERIFY2(m_translator.load(file), qPrintable(file));
        QCoreApplication::installTranslator(&m_translator);
        m_panel.setPara(QStringLiteral("m_nLanguage"), QString::number(language));
        // The window picks its fonts by the language it started in, as after a restart.
        m_panel.evaluate(QStringLiteral("uiLanguage = %1").arg(language));
        m_language = language;
    }

    m_panel.evaluate(QString::fromUtf8(kReset));
    m_panel.evaluate(script);
    // Texts bound at build time follow the language only when the engine is told.
    qmlEngine(m_panel.window())->retranslate();
    QVERIFY(render());
    if (page && !coversWindow(m_panel.window(), QStringLiteral("m_root")))
        QSKIP("a component of a page, not a page");

    const QStringList found = faults(m_panel.window(), language == 0);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
}

QTEST_MAIN(TestAllLanguages)
#include "tst_all_languages.moc"
