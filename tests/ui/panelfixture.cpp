/*
 * Runs the real panel application for UI tests and drives it like an operator. The scripted
 * controller's pseudo-terminal path is exported before the application is built, and the window's
 * item tree is searched for visible items by object name. Taps, presses and releases are
 * synthesised at an item's centre, and QML expressions run in the window's context. Parameters and
 * material files are read and written through the same GlobalPara and Ini stores the panel uses.
 * reset() rebuilds the home's material library and parameters, idles the controller and waits
 * until the panel has seen that state.
 */
#include "panelfixture.h"

#include "acppmain.h"
#include "appresources.h"
#include "baseparameter.h"
#include "inifile.h"
#include "waitfor.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>

namespace {
// Searches depth first and prunes at the first invisible item, so nothing beneath a hidden page is
// ever returned; the first match in child order wins.
QQuickItem *findVisible(QQuickItem *root, const QString &name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findVisible(child, name))
            return found;
    }
    return nullptr;
}

// Collects every visible match, not just the first, pruning invisible subtrees the same way as
// findVisible.
void collectVisible(QQuickItem *item, const QString &prefix, QList<QQuickItem *> &found)
{
    if (!item || !item->isVisible())
        return;
    if (item->objectName().startsWith(prefix))
        found << item;
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collectVisible(child, prefix, found);
}
} // namespace

// qgetenv gives a null array when the variable is unset, which lets the destructor tell "unset"
// from "set to empty".
PanelFixture::PanelFixture() : m_previousPort(qgetenv("TAVRIO_SERIAL_PORT")) {}

PanelFixture::~PanelFixture()
{
    // The application is destroyed before the environment is restored, and before the controller
    // and home it uses.
    m_main.reset();
    if (m_previousPort.isNull())
        qunsetenv("TAVRIO_SERIAL_PORT");
    else
        qputenv("TAVRIO_SERIAL_PORT", m_previousPort);
}

bool PanelFixture::start()
{
    // The terminal must exist first, since its path is what the application is given as its serial
    // port.
    const QString port = m_controller.open();
    if (port.isEmpty())
        return false;
    // Set before ACppMain is created so that initialisation sees the test terminal, not the value
    // the process started with.
    qputenv("TAVRIO_SERIAL_PORT", port.toLocal8Bit());
    AppResources::init();
    m_main = std::make_unique<ACppMain>();
    m_main->init_all();
    const auto roots = m_main->_engine->rootObjects();
    if (roots.isEmpty())
        return false;
    m_window = qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window)
        return false;
    // start() succeeds only once the work screen's target-temperature item is visible, within 10
    // s.
    return QTest::qWaitFor([this] { return exists(QStringLiteral("workDestTemp")); }, 10000);
}

bool PanelFixture::reset()
{
    const QString library = QStringLiteral("Config/TechLibrary/MainMaterial");
    // The last test's changes land first, not in the fresh copy.
    Ini::flush();
    // The library is removed and copied again from the seed tree, so materials edited by the last
    // case do not survive.
    QDir(m_home.file(library)).removeRecursively();
    if (!TestHome::copyTree(QStringLiteral(TAVRIO_SEED_DIR "/") + library, m_home.file(library)))
        return false;
    // The seed does not include this folder; it is created empty so self-made materials have a
    // place to be saved.
    QDir().mkpath(m_home.file(library + QStringLiteral("/Guest/SelfMaterial")));
    const QList<QPair<const char *, const char *>> rest = {{"m_curUserName", "Guest"},
                                                           {"m_lastUserName", "Guest"},
                                                           {"m_strMaterialSelNameIndex", "0"},
                                                           {"m_strMaterialSelName", "主界面"},
                                                           {"m_nCurTemeratureUnit", "0"},
                                                           {"m_nUseSeparateCounter", "0"},
                                                           {"m_nFirstOnTemper", "0"},
                                                           {"m_nNeedRunBee", "1"},
                                                           {"m_nTempUp", "1"},
                                                           {"m_nNeedSetPara", "0"},
                                                           {"m_nTabBarIndex", "1"},
                                                           {"m_nRunSide", "0"}};
    for (const auto &p : rest)
        setPara(QString::fromLatin1(p.first), QString::fromUtf8(p.second));
    const QList<QPair<int, const char *>> idle = {
        {99, "250"}, {103, "0"}, {110, "0"}, {122, "0"}, {130, "0"}};
    // These register values are what the controller reports in every status reply from now on.
    for (const auto &r : idle)
        m_controller.setRegister(r.first, QString::fromLatin1(r.second));
    // Clearing m_front removes whatever dialog or overlay the last case left open.
    evaluate(QStringLiteral("clear_childs(m_front)"));
    showWorkScreen();
    // Two status replies after setting the idle registers ensure the panel has decoded them, not
    // just that they were queued.
    if (!exists(QStringLiteral("workDestTemp")) || !waitStatusReplies(2))
        return false;
    // Lines written while resetting are dropped so a case's waitWrite and countWrites see only its
    // own traffic.
    m_controller.clearWrites();
    return true;
}

QQuickItem *PanelFixture::item(const QString &objectName) const
{
    return m_window ? findVisible(m_window->contentItem(), objectName) : nullptr;
}

QList<QQuickItem *> PanelFixture::rowsTopDown(const QString &prefix) const
{
    QList<QQuickItem *> found;
    if (m_window)
        collectVisible(m_window->contentItem(), prefix, found);
    // Ordered by the scene y of each item's top-left corner; std::sort is not stable, so items on
    // the same row come in no fixed order.
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return found;
}

bool PanelFixture::click(const QString &objectName)
{
    QQuickItem *target = item(objectName);
    if (!target)
        return false;
    // The centre is mapped to scene coordinates, which are the window coordinates QTest expects.
    const QPoint at =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

bool PanelFixture::waitGestureDone(const QString &objectName)
{
    QQuickItem *target = item(objectName);
    if (!target)
        return false;
    // QPointer lets a timer deleted during the wait count as finished rather than leave a dangling
    // pointer.
    QList<QPointer<QObject>> timers;
    const auto parts = target->findChildren<QObject *>();
    for (QObject *part : parts) {
        // A repeating timer (a clock) never runs out; a gesture's timers fire once.
        if (qstrcmp(part->metaObject()->className(), "QQmlTimer") == 0 &&
            !part->property("repeat").toBool())
            timers << part;
    }
    if (timers.isEmpty())
        return false; // nothing to wait for: not a key
    // Succeeds once no collected timer is still running, within waitFor's default timeout.
    return waitFor([&] {
        return std::none_of(timers.cbegin(), timers.cend(), [](const QPointer<QObject> &t) {
            return t && t->property("running").toBool();
        });
    });
}

bool PanelFixture::press(const QString &objectName)
{
    QQuickItem *target = item(objectName);
    if (!target)
        return false;
    const QPoint at =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

bool PanelFixture::release(const QString &objectName)
{
    QQuickItem *target = item(objectName);
    if (!target)
        return false;
    const QPoint at =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

QString PanelFixture::text(const QString &objectName) const
{
    QQuickItem *target = item(objectName);
    // A missing item gives a placeholder naming it, so a failed comparison shows which item was
    // absent.
    return target ? target->property("text").toString() : QStringLiteral("<no %1>").arg(objectName);
}

QString PanelFixture::para(const QString &name, const QString &fallback) const
{
    return GlobalPara::get_instance()->try_get_para(name, fallback);
}

void PanelFixture::setPara(const QString &name, const QString &value)
{
    GlobalPara::get_instance()->set_para(name, value);
}

QString PanelFixture::materialFile() const
{
    // Guest and index 0 are used when the parameters are unset.
    const QString user = para(QStringLiteral("m_curUserName"), QStringLiteral("Guest"));
    const int index =
        para(QStringLiteral("m_strMaterialSelNameIndex"), QStringLiteral("0")).toInt();
    const QString base = m_home.configDir() + QStringLiteral("TechLibrary/MainMaterial/") + user;
    // Below 8 the index names a numbered file: user Guest with index 3 gives
    // ".../MainMaterial/Guest/3.ini"; from 8 up, the file is SelfMaterial/<selected name>.ini.
    if (index < 8)
        return base + QStringLiteral("/%1.ini").arg(index);
    return base + QStringLiteral("/SelfMaterial/") + para(QStringLiteral("m_strMaterialSelName")) +
           QStringLiteral(".ini");
}

QString PanelFixture::material(const QString &key) const
{
    return Ini::read(materialFile(), key, QString());
}

void PanelFixture::setMaterial(const QString &key, const QString &value)
{
    Ini::write(materialFile(), key, value);
}

QVariant PanelFixture::evaluate(const QString &script)
{
    // The window is both the context and the scope object, so its ids and functions resolve in the
    // script.
    QQmlExpression expression(qmlContext(m_window), m_window, script);
    const QVariant result = expression.evaluate();
    // A script error is only logged, and the returned value is whatever the failed evaluation
    // produced.
    if (expression.hasError())
        qWarning() << expression.error().toString();
    return result;
}

void PanelFixture::showWorkScreen()
{
    showPage(QStringLiteral("qrc:/VevOdara_new/VevOdaraDesigner.qml"));
    (void)QTest::qWaitFor([this] { return exists(QStringLiteral("workDestTemp")); }, 5000);
}

void PanelFixture::showPage(const QString &url)
{
    // The old page goes at the next turn of the event loop; wait for it so that lookups find
    // the new one only.
    QList<QPointer<QQuickItem>> old;
    // Pages currently under m_root are recorded first so the wait below can tell when they have
    // been deleted.
    if (auto *root =
            qobject_cast<QQuickItem *>(evaluate(QStringLiteral("m_root")).value<QObject *>())) {
        for (QQuickItem *page : root->childItems())
            old << page;
    }
    // The URL is pasted into a quoted script literal, so it must not contain a double quote.
    evaluate(QStringLiteral("show_qml(\"%1\", m_root)").arg(url));
    (void)QTest::qWaitFor(
        [&] {
            // Done when every old page's QPointer has gone null; the result after 5 s is ignored,
            // so a slow teardown is not reported here.
            for (const auto &p : old) {
                if (p)
                    return false;
            }
            return true;
        },
        5000);
}

bool PanelFixture::waitStatusReplies(int n)
{
    // The target is counted from the replies already made, so earlier replies do not satisfy the
    // wait.
    const int target = m_controller.statusReplies() + n;
    return waitFor([&] { return m_controller.statusReplies() >= target; });
}

bool PanelFixture::waitWrite(const QString &body, int ms)
{
    // Any matching write since the last clearWrites counts, including one made before this call.
    return waitFor([&] { return m_controller.countWrites(body) > 0; }, ms);
}
