#pragma once

#include <YvGui/Export.h>

#include <QDialog>

#include <memory>

namespace YVGUI {

/// A small pop-up that offers "All" and up to five status types, one of which is chosen at a time.
/// It is dark in every skin and carries the watermark. The host moves and shows it.
class YVGUI_EXPORT CHeadFilterPopView : public QDialog
{
    Q_OBJECT

public:
    /// The number is ignored.
    explicit CHeadFilterPopView(int, QWidget* parent = nullptr);
    ~CHeadFilterPopView() override;

    /// Names the types, which count from 1, and fixes the height. Any after the fifth are ignored.
    void SetFilterType(QList<QString> types);
    /// The chosen type, or 0 for "All".
    int GetFilterType() const;
    /// Goes back to "All". Emits nothing.
    void RestCheckedItem();

signals:
    /// The user has chosen, and the pop-up is about to close.
    void signalStartFilter();

protected:
    /// Closes the pop-up when the pointer leaves "wgtStatusType", if the host installs it there.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnBtnTypeClicked();

private:
    void InitUI();

    const std::unique_ptr<class CHeadFilterPopViewPrivate> m_d;
};

} // namespace YVGUI
