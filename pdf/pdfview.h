#pragma once

#include "pdfrenderclient.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QQuickItem>

// A page of a PDF document, drawn at the item's width: the screens set `source` and `page`, and
// zoom by widening the item. The pages are rendered by the document helper, the current page
// first, then the next and the previous ones ahead of the operator.
class PdfView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(PdfRenderClient::Failure failure READ failure NOTIFY statusChanged)
    // Height over width of the page shown (1.414 for A4 until the first page is there).
    Q_PROPERTY(qreal pageAspect READ pageAspect NOTIFY pageAspectChanged)
    // The page drawn is the one asked for, at the item's width.
    Q_PROPERTY(bool pageShown READ pageShown NOTIFY pageShownChanged)
    Q_PROPERTY(bool helperRunning READ helperRunning NOTIFY helperRunningChanged)

public:
    enum Status
    {
        Null,
        Loading,
        Ready,
        Error
    };
    Q_ENUM(Status)

    explicit PdfView(QQuickItem *parent = nullptr);
    ~PdfView() override;

    QString source() const { return m_source; }
    void setSource(const QString &source);
    int page() const { return m_page; }
    void setPage(int page);
    int pageCount() const { return m_client.pageCount(); }
    Status status() const { return m_status; }
    PdfRenderClient::Failure failure() const { return m_failure; }
    qreal pageAspect() const { return m_aspect; }
    bool pageShown() const { return m_shownPage == m_page && m_shownWidth == renderWidth(); }
    bool helperRunning() const { return m_client.isRunning(); }

    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void previousPage();
    // Ends the helper (the page stays drawn); the screens call it when they leave.
    Q_INVOKABLE void close();

    PdfRenderClient &client() { return m_client; }

    // Makes the viewer's types known to QML as "Tavrio.Pdf 1.0".
    static void registerTypes();

signals:
    void sourceChanged();
    void pageChanged();
    void pageCountChanged();
    void statusChanged();
    void pageAspectChanged();
    void pageShownChanged();
    void helperRunningChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    int renderWidth() const;
    void setStatus(Status status, PdfRenderClient::Failure failure);
    void show();
    void requestAhead();
    void takeImage(int page, int width, const QImage &image);

    PdfRenderClient m_client;
    QString m_source;
    int m_page = 0;
    Status m_status = Null;
    PdfRenderClient::Failure m_failure = PdfRenderClient::NoFailure;
    qreal m_aspect = 1.414;
    // Rendered pages of the current width: the current one and its neighbours.
    QMap<int, QImage> m_cache;
    int m_cacheWidth = 0;
    QImage m_shown;
    int m_shownPage = -1;
    int m_shownWidth = 0;
    bool m_imageChanged = false;
};
