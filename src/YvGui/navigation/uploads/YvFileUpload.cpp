/*
 * Stacks two pages above a box of rows and turns clicks and drops into signals. The private class
 * builds the widgets and holds the state, while the public one adds and deletes rows through a
 * keyed list and then adjusts the row box and, under a limit, the button. Those paths do not set
 * the height, which follows from the layout requests that Qt posts when contents change. Pointer
 * events of the drag page reach UploadArea through an event filter, and this widget paints the
 * outline.
 */
#include <YvGui/navigation/uploads/YvFileUpload.h>

#include <YvGui/common/Boxes_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/KeyedRows_p.h>
#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/navigation/uploads/UploadParts_p.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QStackedWidget>

namespace YVGUI {

namespace {

constexpr QSize kFormSize(414, 78);
constexpr int kMaximumWidth = 420;
constexpr int kDragAreaHeight = 144;
constexpr int kCompactHeight = 52;
constexpr int kButtonHeight = 32;
constexpr int kHintSpacing = 4;
constexpr int kRowSpacing = 12;

/// Also the positions of the two pages.
enum UploadType { DragArea, CompactButton };

} // namespace

class YvFileUploadPrivate
{
    Q_DECLARE_TR_FUNCTIONS(YvFileUpload)

public:
    explicit YvFileUploadPrivate(QWidget* owner);

    bool IsFull() const { return m_maximum > 0 && m_rows.Count() >= m_maximum; }
    void AfterDeletion();
    void FitHeight();

    QWidget* const m_owner;
    // Members are initialised in the order declared here, and later ones take earlier ones as
    // parents, so m_pages must stay ahead of its pages and m_compactPage ahead of its button and
    // hint.
    QStackedWidget* const m_pages;
    QWidget* const m_dragPage;
    QWidget* const m_compactPage;
    YvSubPushButton* const m_button;
    QLabel* const m_hint;
    QWidget* const m_rowBox;
    // Made without a parent; the constructor adds it to the layout of m_rowBox. Its top margin is
    // the gap between the pages and the first row.
    QVBoxLayout* const m_rowColumn = MakeColumn("verLayoutRecord", nullptr, kRowSpacing, {0, kRowSpacing, 0, 0});
    UploadArea m_area;
    KeyedRows<YvUploadRecord> m_rows;
    int m_type = DragArea;
    int m_maximum = 0;

private:
    void FillDragPage() const;
    void FillCompactPage() const;
};

YvFileUploadPrivate::YvFileUploadPrivate(QWidget* owner)
    : m_owner(owner)
    , m_pages(MakeNamed<QStackedWidget>("stackedWidget", owner))
    , m_dragPage(MakeNamed<QWidget>("PageDragUpload", m_pages))
    , m_compactPage(MakeNamed<QWidget>("PageClickUpload", m_pages))
    , m_button(MakeNamed<YvSubPushButton>("btnClickUpload", m_compactPage))
    , m_hint(MakePlainLabel("labClickType", m_compactPage))
    , m_rowBox(MakeNamed<QWidget>("wgtUploadRecord", owner))
    , m_area(owner)
{
    FillDragPage();
    FillCompactPage();
    // The order must match UploadType, since SetFileUploadType() uses the type as the page index.
    m_pages->addWidget(m_dragPage);
    m_pages->addWidget(m_compactPage);
    MakeColumn("verticalLayout_3", m_rowBox)->addLayout(m_rowColumn);
    m_rowBox->hide();

    QVBoxLayout* column = MakeColumn("verticalLayout", owner);
    column->addWidget(m_pages);
    column->addWidget(m_rowBox);
}

void YvFileUploadPrivate::AfterDeletion()
{
    m_rowBox->setVisible(m_rows.Count() > 0);
    // With a limit of 3, going from three rows to two enables the button again. Without a limit
    // its state is left alone.
    if (m_maximum > 0 && !IsFull())
        m_button->setEnabled(true);
}

void YvFileUploadPrivate::FitHeight()
{
    // The size hint of an empty column still contains its top margin, so without this test 12
    // pixels would remain below the pages.
    const int rowsHeight = m_rows.Count() > 0 ? m_rowColumn->sizeHint().height() : 0;
    m_owner->resize(m_owner->width(), m_pages->height() + rowsHeight);
}

void YvFileUploadPrivate::FillDragPage() const
{
    QWidget* icon = MakeSkinImage("labUploadLogo", {kUploadIconSize, kUploadIconSize}, m_dragPage);
    QLabel* tip = MakePlainLabel("labUploadTip", m_dragPage);
    tip->setText(tr("Click or drag a file to upload it"));
    FillPrompt(MakeColumn("verticalLayout_2", m_dragPage), {icon, tip},
               tr("kro,avi,mp4,jpg,jpeg,png,mp3,aac,txt,doc,docx,xls,xlsx"));
}

void YvFileUploadPrivate::FillCompactPage() const
{
    m_button->setText(tr("Upload File"));
    m_button->setMinimumHeight(kButtonHeight);
    m_button->SetBackgroundImage(":/Style/public/20_general_upload_n.svg");
    QHBoxLayout* row = MakeRow("horizontalLayout_3");
    row->addWidget(m_button);
    row->addItem(HorizontalSpacer(40, 20));

    QVBoxLayout* column = MakeColumn("verticalLayout_4", m_compactPage, kHintSpacing);
    column->addItem(VerticalSpacer(20, 14));
    column->addLayout(row);
    column->addWidget(m_hint);
}

YvFileUpload::YvFileUpload(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvFileUploadPrivate>(this))
{
    SetUpForm(this, "YvFileUpload", kFormSize);
    setMaximumWidth(kMaximumWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAcceptDrops(true);
    m_d->m_dragPage->installEventFilter(this);
    connect(m_d->m_button, &QPushButton::clicked, this, &YvFileUpload::SignalUploadButtonClicked);
}

YvFileUpload::~YvFileUpload() = default;

void YvFileUpload::SetFileUploadType(int type)
{
    m_d->m_type = type;
    // Any other type leaves the page and its height as they are, but paintEvent() then draws no
    // outline, since m_type is no longer DragArea.
    if (type == DragArea || type == CompactButton) {
        m_d->m_pages->setFixedHeight(type == DragArea ? kDragAreaHeight : kCompactHeight);
        m_d->m_pages->setCurrentIndex(type);
    }
    update();
}

void YvFileUpload::SetLabClickTypeText(const QString& text)
{
    m_d->m_hint->setText(text);
}

void YvFileUpload::SetMaxFileNum(int count)
{
    m_d->m_maximum = count;
}

void YvFileUpload::AddFileUpload(UploadRecordParam param)
{
    if (m_d->m_rows.Find(param.strRecordId))
        return;

    auto* row = new YvUploadRecord(m_d->m_rowBox);
    connect(row, &YvUploadRecord::SignalCloseButtonClicked, this, &YvFileUpload::SignalCloseButtonClicked);
    row->SetUploadRecordInfo(param);
    AppendShown(m_d->m_rowColumn, row);
    m_d->m_rows.Append(row);
    m_d->m_rowBox->show();
    // Tested after the append, so the row that reaches the limit disables the button: with a limit
    // of 3, the third.
    if (m_d->IsFull())
        m_d->m_button->setEnabled(false);
}

void YvFileUpload::DelFileUpload(QString strRecordId)
{
    if (strRecordId.isEmpty())
        return;
    m_d->m_rows.Delete(strRecordId);
    m_d->AfterDeletion();
}

void YvFileUpload::ClearAll()
{
    m_d->m_rows.DeleteAll();
    m_d->AfterDeletion();
}

void YvFileUpload::SetUploadRecordProgress(QString strRecordId, int value)
{
    if (YvUploadRecord* row = m_d->m_rows.Find(strRecordId))
        row->SetUploadRecordProgress(value);
}

void YvFileUpload::SetUploadRecordStatus(QString strRecordId, int status)
{
    if (YvUploadRecord* row = m_d->m_rows.Find(strRecordId)) {
        UploadRecordParam param;
        // The row wants its file type along with the new status, so the stored one is read back
        // and passed on unchanged.
        row->GetUploadRecordInfo(param);
        row->SetUploadRecordStatus(status, param.iFileType);
    }
}

// A resize from outside is answered with a posted layout request rather than a resize within the
// resize. With the drag area chosen and no rows, a height of 500 thus returns to 144 shortly
// after. The cycle ends once the height fits, because resizing a widget to its present size sends
// no further event.
bool YvFileUpload::event(QEvent* event)
{
    // Every change of the rows ends in one layout request, however many came together.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        m_d->FitHeight();
    else if (event->type() == QEvent::Resize)
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    return QWidget::event(event);
}

bool YvFileUpload::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_d->m_dragPage || !m_d->m_area.Follow(event, {m_d->m_dragPage}))
        return QWidget::eventFilter(watched, event);

    // A slot may delete this box together with the page, so after the signal only local values are
    // used. Returning true then keeps Qt from delivering the event to a page that is gone.
    const QPointer<QObject> alive(watched);
    emit SignalUploadButtonClicked();
    return !alive;
}

void YvFileUpload::paintEvent(QPaintEvent*)
{
    if (m_d->m_type == DragArea)
        m_d->m_area.Paint(m_d->m_dragPage);
}

void YvFileUpload::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers no drop unless the drag is accepted, so dragged text without URLs does not reach
    // dropEvent().
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void YvFileUpload::dropEvent(QDropEvent* event)
{
    if (const QList<QUrl> urls = event->mimeData()->urls(); !urls.isEmpty())
        emit SignalUploadButtonDrag(urls.first().fileName());
}

} // namespace YVGUI

#include "moc_YvFileUpload.cpp"
