/*
 * Builds a module's frame of title strip over page container and steers everything through the tab
 * of the active page. ActiveTab looks that tab up in FTabs by page index, and the save, cancel,
 * update, activate and key methods pass their call on to it, doing nothing when there is none.
 * Both a page change and CloseModule go through LeaveActiveTab, so unsaved changes are settled in
 * one place before the tab is deactivated. The year lock lives in the global IsLockedYear and in
 * the database; SetLocked changes both, and UpdateLockImage brings the picture in line with them.
 */
#include "core/ui/Panel.h"

#include "core/state/OpenedYear.h"
#include "core/ui/MessageBox.h"
#include "core/ui/PageControl.h"
#include "core/ui/Tab.h"
#include "db/DBGlobal.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QVBoxLayout>

void TImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

namespace {

const char *const LockHint = "Databáza je uzamknutá, aby bola chránená pred ďalšími zmenami.\r\n"
                             "Odomknúť ju môžete dvojklikom alebo na záložke Rozúčtovanie nákladov.";

// Draws the padlock in code on a transparent 24 x 24 pixmap, shackle first and body last, so that
// the body covers the lower ends of the shackle.
QPixmap LockPicture()
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 2.5));
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is a half circle, here the upper
    // half. Its rectangle spans y 2 to 16 with the middle at 9, which is where the two straight
    // legs start.
    painter.drawArc(QRectF(6, 2, 12, 14), 0, 180 * 16);
    painter.drawLine(QPointF(6, 9), QPointF(6, 12));
    painter.drawLine(QPointF(18, 9), QPointF(18, 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 160, 32));
    painter.drawRoundedRect(QRectF(3, 11, 18, 12), 2, 2);
    return picture;
}

QWidget *NewPanel(const char *name, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

} // namespace

TfrmPanel::TfrmPanel(const QString &title, QWidget *parent) : QWidget(parent), FTitle(title)
{
    // pnlForm carries all the visible content and can be moved to another parent as a whole;
    // CloseModule puts it back into this layout.
    pnlForm = NewPanel("pnlForm", this);
    auto *own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(pnlForm);

    pnlTitelOut = NewPanel("pnlTitelOut", pnlForm);
    pnlTitleOut = NewPanel("pnlTitleOut", pnlTitelOut);
    pnlTitleIn = NewPanel("pnlTitleIn", pnlTitleOut);
    // Without the automatic fill the Window colour set below would not be painted on a plain child
    // widget.
    pnlTitleIn->setAutoFillBackground(true);
    QPalette sky = pnlTitleIn->palette();
    sky.setColor(QPalette::Window, QColor(166, 202, 240));
    pnlTitleIn->setPalette(sky);
    imgTitle = new QLabel(pnlTitleIn);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    imgTitle->setFixedSize(32, 32);
    lbTitle = new QLabel(title, pnlTitleIn);
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    QFont titleFont = lbTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    lbTitle->setFont(titleFont);
    imgIsLocked = new TImage(pnlTitleIn);
    imgIsLocked->setObjectName(QStringLiteral("imgIsLocked"));
    imgIsLocked->setPixmap(LockPicture());
    imgIsLocked->setToolTip(QString::fromUtf8(LockHint));
    // Hidden until UpdateLockImage runs, which ShowModule does each time the module is shown.
    imgIsLocked->setVisible(false);
    connect(imgIsLocked, &TImage::DoubleClicked, this, &TfrmPanel::ToggleLock);

    auto *titleRow = new QHBoxLayout(pnlTitleIn);
    titleRow->setContentsMargins(6, 4, 6, 4);
    titleRow->addWidget(imgTitle);
    titleRow->addWidget(lbTitle, 1);
    titleRow->addWidget(imgIsLocked);
    for (QWidget *outer : {pnlTitelOut, pnlTitleOut}) {
        auto *layout = new QVBoxLayout(outer);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    pnlTitelOut->layout()->addWidget(pnlTitleOut);
    pnlTitleOut->layout()->addWidget(pnlTitleIn);

    pnlGridOut = NewPanel("pnlGridOut", pnlForm);
    // Kept in a QFrame pointer first because the member pnlContainer is a plain QWidget pointer,
    // through which the frame's shape and shadow cannot be set.
    auto *container = new QFrame(pnlGridOut);
    container->setObjectName(QStringLiteral("pnlContainer"));
    container->setFrameShape(QFrame::StyledPanel);
    container->setFrameShadow(QFrame::Sunken);
    pnlContainer = container;
    auto *gridLayout = new QVBoxLayout(pnlGridOut);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(pnlContainer);

    pgcPages = new TPageControl(pnlContainer);
    pgcPages->setObjectName(QStringLiteral("pgcPages"));
    // The page control and lbPreparing share the container and take turns: the label shows until
    // the first AddTab swaps them.
    pgcPages->setVisible(false);
    lbPreparing = new QLabel(QStringLiteral("Tento modul sa pripravuje."), pnlContainer);
    lbPreparing->setObjectName(QStringLiteral("lbPreparing"));
    lbPreparing->setAlignment(Qt::AlignCenter);
    auto *containerLayout = new QVBoxLayout(pnlContainer);
    containerLayout->setContentsMargins(2, 2, 2, 2);
    containerLayout->addWidget(pgcPages);
    containerLayout->addWidget(lbPreparing);
    // The page control's hook gets the answer of LeaveActiveTab: false while the active tab still
    // has unsaved changes.
    pgcPages->OnChanging = [this] { return LeaveActiveTab(); };
    // Showing a page activates its tab, unless the module itself is closed.
    connect(pgcPages, &TPageControl::PageShown, this, [this] {
        if (!pnlForm->isHidden())
            ActivateTab();
    });

    auto *formLayout = new QVBoxLayout(pnlForm);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(2);
    formLayout->addWidget(pnlTitelOut);
    formLayout->addWidget(pnlGridOut, 1);
}

// Only the tab's pnlForm goes into the new page; the tab object itself stays a hidden child of
// this panel, which therefore deletes it. A null tab gives an empty page that still takes its
// place in FTabs.
int TfrmPanel::AddTab(const QString &caption, TfrmTab *tab)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    if (tab) {
        tab->setParent(this);
        tab->hide();
        layout->addWidget(tab->pnlForm);
    }
    const int index = pgcPages->AddPage(page, caption);
    lbPreparing->setVisible(false);
    pgcPages->setVisible(true);
    // Keeps FTabs parallel to the pages. Resizing to index + 1 would cut off later entries, so
    // this relies on new pages being added at the end: index 2 gives three entries.
    FTabs.resize(static_cast<size_t>(index) + 1);
    FTabs[index] = tab;
    return index;
}

// Leaves out pages without a tab and tabs already destroyed, whose QPointer has become null, so
// positions in the result need not match page indexes.
std::vector<TfrmTab *> TfrmPanel::Tabs() const
{
    std::vector<TfrmTab *> tabs;
    for (const QPointer<TfrmTab> &tab : FTabs)
        if (tab)
            tabs.push_back(tab.data());
    return tabs;
}

TfrmTab *TfrmPanel::ActiveTab() const
{
    const int index = pgcPages->ActivePageIndex();
    // No active page, or an index FTabs does not reach yet, gives null just as a page without a
    // tab does.
    return index < 0 || index >= static_cast<int>(FTabs.size()) ? nullptr : FTabs[index].data();
}

void TfrmPanel::DeactivateTab()
{
    if (TfrmTab *tab = ActiveTab())
        tab->Deactivate();
}

void TfrmPanel::SaveTab()
{
    if (TfrmTab *tab = ActiveTab())
        tab->ClickOK();
}

void TfrmPanel::CancelTab()
{
    if (TfrmTab *tab = ActiveTab())
        tab->ClickCancel();
}

void TfrmPanel::UpdateTab()
{
    if (TfrmTab *tab = ActiveTab())
        tab->UpdateControls();
}

void TfrmPanel::ActivateTab()
{
    if (TfrmTab *tab = ActiveTab())
        tab->Activate();
}

QString TfrmPanel::GetCaption() const
{
    return FTitle + QStringLiteral(" - ") + pgcPages->PageCaption(pgcPages->ActivePageIndex());
}

bool TfrmPanel::IsModified() const
{
    const TfrmTab *tab = ActiveTab();
    return tab && tab->Modified;
}

// Yes and No only trigger the save or the cancel; Cancel does nothing. What decides is the second
// look at IsModified, so a save that leaves the tab modified keeps the user on it just as Cancel
// does.
bool TfrmPanel::LeaveActiveTab()
{
    if (IsModified()) {
        switch (ShowMessage({GetCaption(), QStringLiteral("Uložiť zmeny?"), TMsgIcon::Warning, TMsgButtons::YesNoCancel,
                             TMsgResult::No, this})) {
        case TMsgResult::Yes:
            SaveTab();
            break;
        case TMsgResult::No:
            CancelTab();
            break;
        default:
            break;
        }
    }
    if (IsModified())
        return false;
    // Reached only with an unmodified tab, so deactivation never has to deal with pending changes.
    DeactivateTab();
    return true;
}

bool TfrmPanel::CloseModule()
{
    // Has to come before anything is hidden or moved, since a refusal must leave the module as it
    // stands.
    if (!LeaveActiveTab())
        return false;
    // A host may have taken pnlForm into its own window; it returns here so that the panel owns
    // its content again.
    if (pnlForm->parentWidget() != this) {
        pnlForm->setParent(this);
        layout()->addWidget(pnlForm);
    }
    // The explicit hide also makes isHidden true, which keeps the PageShown handler from
    // activating tabs of a closed module.
    pnlForm->hide();
    return true;
}

// Counterpart of CloseModule: that one deactivated the active tab, so it is activated again here,
// after the form is shown and the lock picture is current.
void TfrmPanel::ShowModule()
{
    pnlForm->show();
    UpdateLockImage();
    ActivateTab();
}

void TfrmPanel::Reset()
{
    for (TfrmTab *tab : Tabs())
        tab->ClearSelection();
    pgcPages->SetActivePageIndex(0, false);
}

bool TfrmPanel::FormKeyDown(QKeyEvent *event)
{
    TfrmTab *tab = ActiveTab();
    return tab && tab->FormKeyDown(event);
}

void TfrmPanel::SetTitlePicture(const QIcon &icon)
{
    imgTitle->setPixmap(icon.pixmap(imgTitle->size()));
}

void TfrmPanel::UpdateLockImage()
{
    imgIsLocked->setVisible(IsLockedYear);
    imgIsLocked->setToolTip(QString::fromUtf8(LockHint));
    // Emitted on every call, even when the lock is as before, so listeners must bear repeats.
    emit LockShown();
}

// Setting the state that already holds writes nothing and emits nothing.
void TfrmPanel::SetLocked(bool flag)
{
    if (flag == IsLockedYear)
        return;
    // Stored before the global changes, so an exception from the write would leave IsLockedYear as
    // it was.
    dmDBGlobal->SetSysBoolean(QStringLiteral("IsLockedYear"), flag);
    IsLockedYear = flag;
    UpdateLockImage();
}

// Locking happens at once; unlocking needs a Yes, with a longer question when the year is already
// closed. Unlocking also takes back the closed state, in the database and in IsClosedYear.
void TfrmPanel::ToggleLock()
{
    if (IsLockedYear) {
        const QString question = IsClosedYear
                                     ? QStringLiteral("Databáza je pripravená na prechod do ďalšieho roku.    \r\n\n"
                                                      "Po odomknutí bude prechod možný len po opätovnom \r\n"
                                                      "rozúčtovaní nákladov a vytvorení nových vyúčtovaní.\r\n\n"
                                                      "Naozaj chcete databázu odomknúť?   ")
                                     : QStringLiteral("Naozaj chcete databázu odomknúť?   ");
        if (AskYesNo(question, QStringLiteral("Potvrdenie"), this)) {
            SetLocked(false);
            dmDBGlobal->SetSysBoolean(QStringLiteral("IsClosedYear"), false);
            IsClosedYear = false;
        }
    } else {
        SetLocked(true);
    }
    // SetLocked does not touch the tabs, so the active one is refreshed here; this also runs after
    // a No, when nothing has changed.
    UpdateTab();
}
