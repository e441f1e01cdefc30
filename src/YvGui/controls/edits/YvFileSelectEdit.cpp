#include <YvGui/controls/edits/YvFileSelectEdit.h>

#include <YvGui/common/FormSetup_p.h>

#include <QDropEvent>
#include <QFileDialog>
#include <QLayout>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>

namespace YVGUI {

namespace {

constexpr int kDefaultMaximumLength = 168;
constexpr int kButtonSize = 20;
constexpr int kButtonInset = 6;
constexpr int kButtonRoom = kButtonSize + 2 * kButtonInset;

/// The folder of \a path, whose backslashes may be doubled. A leading pair names a server.
QString StartFolder(QString path)
{
    const QString pair = QStringLiteral("\\\\");
    const bool onServer = path.startsWith(pair);
    path.replace(pair, QStringLiteral("/")).replace('\\', '/');
    if (onServer && !path.startsWith(QLatin1String("//")))
        path.prepend('/');
    return QFileInfo(path).path();
}

QString WithTrailingSeparator(const QString& folder)
{
    return QDir::toNativeSeparators(folder.endsWith('/') || folder.endsWith('\\') ? folder : folder + '/');
}

QString FirstLocalFile(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && !path.startsWith(QLatin1String("file:")))
            return path;
    }
    return {};
}

} // namespace

class YvFileSelectEditPrivate
{
public:
    explicit YvFileSelectEditPrivate(YvFileSelectEdit* owner);

    void PlaceButton() { m_btnPath->move(m_owner->width() - kButtonInset - m_btnPath->width(), kButtonInset); }
    void ShowLengthError(bool show) { m_owner->showErrorHint(m_tipParent, show, m_lengthMessage); }

    YvFileSelectEdit* const m_owner;
    QPushButton* const m_btnPath;
    QPointer<QWidget> m_tipParent;
    int m_maximumLength = kDefaultMaximumLength;
    QString m_lengthMessage;
    QString m_filter;
    bool m_selectFile = true;
};

YvFileSelectEditPrivate::YvFileSelectEditPrivate(YvFileSelectEdit* owner)
    : m_owner(owner)
    , m_btnPath(MakeNamed<QPushButton>("btnPath", owner))
{
    m_btnPath->setFixedSize(kButtonSize, kButtonSize);
    m_btnPath->setCursor(Qt::ArrowCursor);
    // Return in a dialog is for its OK button.
    m_btnPath->setAutoDefault(false);
    PlaceButton();
}

YvFileSelectEdit::YvFileSelectEdit(QWidget* parent)
    : YvLineEdit(parent)
    , m_d(std::make_unique<YvFileSelectEditPrivate>(this))
{
    setTextMargins(0, 0, kButtonRoom, 0);
    // The clear button stands beside the browse button, not beneath it.
    layout()->setContentsMargins(0, 0, kButtonRoom - kButtonInset, 0);
    setAcceptDrops(true);
    connect(m_d->m_btnPath, &QPushButton::clicked, this, &YvFileSelectEdit::OnFilePathClicked);
}

YvFileSelectEdit::~YvFileSelectEdit() = default;

void YvFileSelectEdit::SetFileFilter(QString filter, bool selectFile)
{
    m_d->m_filter = std::move(filter);
    m_d->m_selectFile = selectFile;
}

void YvFileSelectEdit::SetMaxInputParam(int maximumLength, const QString& message)
{
    m_d->m_maximumLength = maximumLength;
    m_d->m_lengthMessage = message;
}

void YvFileSelectEdit::SetTipParentWidget(QWidget* tipParent)
{
    m_d->m_tipParent = tipParent;
}

void YvFileSelectEdit::focusInEvent(QFocusEvent* event)
{
    m_d->ShowLengthError(false);
    YvLineEdit::focusInEvent(event);
}

void YvFileSelectEdit::focusOutEvent(QFocusEvent* event)
{
    m_d->ShowLengthError(text().size() > m_d->m_maximumLength);
    YvLineEdit::focusOutEvent(event);
}

void YvFileSelectEdit::resizeEvent(QResizeEvent* event)
{
    m_d->PlaceButton();
    YvLineEdit::resizeEvent(event);
}

void YvFileSelectEdit::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
    YvLineEdit::dragEnterEvent(event);
}

void YvFileSelectEdit::dropEvent(QDropEvent* event)
{
    const QString before = text();
    YvLineEdit::dropEvent(event);

    // QLineEdit has inserted any URLs as text.
    if (const QList<QUrl> urls = event->mimeData()->urls(); !urls.isEmpty()) {
        const QString path = FirstLocalFile(urls);
        setText(path.isEmpty() ? before : path);
    }
}

void YvFileSelectEdit::OnFilePathClicked()
{
    m_d->ShowLengthError(false);

    const QPointer<YvFileSelectEdit> alive(this);
    const bool selectFile = m_d->m_selectFile;
    const QString path =
        selectFile ? QFileDialog::getOpenFileName(this, tr("Select File"), StartFolder(text()), m_d->m_filter)
                   : QFileDialog::getExistingDirectory(this, tr("Select Folder"), text(),
                                                       QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!alive || path.isEmpty())
        return;

    // The separator that a folder is about to get counts too.
    if (!selectFile && path.size() >= m_d->m_maximumLength)
        m_d->ShowLengthError(true);
    setText(selectFile ? path : WithTrailingSeparator(path));
}

} // namespace YVGUI

#include "moc_YvFileSelectEdit.cpp"
