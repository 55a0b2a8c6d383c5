#include "pdfview.h"

#include "pdfprotocol.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTimer>
#include <QtMath>

#include <malloc.h>

PdfView::PdfView(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    connect(&m_client, &PdfRenderClient::opened, this, [this] {
        emit pageCountChanged();
        setStatus(Ready, PdfRenderClient::NoFailure);
        show();
    });
    connect(&m_client, &PdfRenderClient::rendered, this, &PdfView::takeImage);
    connect(&m_client, &PdfRenderClient::failed, this, [this](PdfRenderClient::Failure why) {
        emit pageCountChanged();
        emit helperRunningChanged();
        setStatus(Error, why);
    });
}

void PdfView::registerTypes()
{
    qmlRegisterType<PdfView>("Tavrio.Pdf", 1, 0, "PdfView");
    qmlRegisterUncreatableType<PdfRenderClient>("Tavrio.Pdf", 1, 0, "PdfRenderClient",
                                                QStringLiteral("for its failure values only"));
}

void PdfView::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    m_cache.clear();
    m_page = 0;
    emit pageChanged();
    if (source.isEmpty()) {
        m_client.close();
        setStatus(Null, PdfRenderClient::NoFailure);
    } else {
        setStatus(Loading, PdfRenderClient::NoFailure);
        m_client.open(source);
    }
    emit pageCountChanged();
    emit helperRunningChanged();
}

void PdfView::setPage(int page)
{
    if (m_status == Ready)
        page = qBound(0, page, m_client.pageCount() - 1);
    if (page == m_page || page < 0)
        return;
    m_page = page;
    emit pageChanged();
    show();
}

void PdfView::nextPage()
{
    setPage(m_page + 1);
}

void PdfView::previousPage()
{
    setPage(m_page - 1);
}

PdfView::~PdfView()
{
    m_cache.clear();
    m_shown = QImage();
    // The pages are some megabytes each; once freed, glibc keeps blocks of that size in the
    // heap instead of giving them back. The panel should not keep a document's weight after
    // it: trim once the scene graph has let go of the last page too.
    QTimer::singleShot(0, [] { malloc_trim(0); });
}

void PdfView::close()
{
    m_client.close();
    m_cache.clear();
    emit helperRunningChanged();
}

int PdfView::renderWidth() const
{
    return qMin(qCeil(width()), PdfProtocol::kMaxWidth);
}

void PdfView::setStatus(Status status, PdfRenderClient::Failure failure)
{
    if (status == m_status && failure == m_failure)
        return;
    m_status = status;
    m_failure = failure;
    emit statusChanged();
}

void PdfView::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
        if (qCeil(newGeometry.width()) != qCeil(oldGeometry.width()))
            show();
    }
}

// Draws the current page when it is at hand, asks for it otherwise; then asks for its
// neighbours.
void PdfView::show()
{
    if (m_status != Ready)
        return;
    const int width = renderWidth();
    if (width < 1)
        return;
    if (width != m_cacheWidth) {
        m_cache.clear();
        m_cacheWidth = width;
        m_client.dropPending();
    }
    const auto cached = m_cache.constFind(m_page);
    if (cached != m_cache.constEnd()) {
        const bool wasShown = pageShown();
        m_shown = *cached;
        m_shownPage = m_page;
        m_shownWidth = width;
        m_imageChanged = true;
        const qreal aspect = qreal(m_shown.height()) / m_shown.width();
        if (!qFuzzyCompare(aspect, m_aspect)) {
            m_aspect = aspect;
            emit pageAspectChanged();
        }
        update();
        if (!wasShown)
            emit pageShownChanged();
    } else {
        if (pageShown())
            emit pageShownChanged();
        // The page asked for goes before any page asked ahead.
        m_client.dropPending();
        m_client.render(m_page, width);
    }
    requestAhead();
}

void PdfView::requestAhead()
{
    // Only the current page and its neighbours are kept.
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (qAbs(it.key() - m_page) > 1)
            it = m_cache.erase(it);
        else
            ++it;
    }
    for (const int page : {m_page + 1, m_page - 1}) {
        if (page >= 0 && page < m_client.pageCount() && !m_cache.contains(page))
            m_client.render(page, m_cacheWidth);
    }
}

void PdfView::takeImage(int page, int width, const QImage &image)
{
    if (width != m_cacheWidth || qAbs(page - m_page) > 1)
        return;
    m_cache.insert(page, image);
    if (page == m_page)
        show();
}

QSGNode *PdfView::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // A new page gets a new node, which owns its texture and frees it with itself.
    if (m_shown.isNull() || m_imageChanged) {
        delete old;
        old = nullptr;
    }
    if (m_shown.isNull())
        return nullptr;
    auto *node = static_cast<QSGImageNode *>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(m_shown));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_imageChanged = false;
    }
    node->setRect(boundingRect());
    return node;
}
