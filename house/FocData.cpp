/*
 * Shows the association's record and its authorised person on one form and saves both together
 * with the SIPO flag. The constructor builds the two group boxes and binds their edits to record
 * fields in FFocForm and FProxyForm. LoadRecord fills Foc and Proxy, and ShowRecord puts them into
 * the edits. SaveRecord goes the other way through local copies: it reads the forms, tidies the
 * postcodes, has CheckFocData judge the result and WriteFocData store it, and only then replaces
 * the members and the program-wide values.
 */
#include "house/FocData.h"

#include "core/state/OpenedDatabase.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/FormGrid.h"
#include "core/ui/images/dlgImage.h"
#include "db/Transaction.h"
#include "house/FocRules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Runs modally on a dialog held on the stack: exec() returns only once it is closed. Its result is
// dropped, so the callers learn nothing of what the user did there.
void ShowPictureDialog(QWidget *parent, TFocImageKind kind, const std::optional<TJpegPicture> &picture, double width)
{
    TdlgImage dialog(parent);
    dialog.SetKind(kind);
    dialog.SetPicture(picture);
    dialog.SetWidth(width);
    dialog.exec();
}

// The postcode may be typed with the blank it is written with ("040 01").
constexpr int KPostcodeTyped = 6;

// Columns 1 and 3 hold the fields and share the spare width 3 to 2: of 100 spare pixels, 60 go to
// column 1 and 40 to column 3. The caption columns have no stretch and take none of it.
void StretchColumns(QGridLayout *grid)
{
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
}

} // namespace

TfrmFocData::TfrmFocData(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmFocData"));
    SetConsultsLock(false);
    SetOffersNew(false);
    // Both group boxes must exist before the layout below takes them in.
    BuildFocData();
    BuildProxyData();

    auto *layout = new QVBoxLayout(pnlForm);
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(grpbxFocData, 1, Qt::AlignTop);
    boxes->addWidget(grpbxProxyData, 1, Qt::AlignTop);
    layout->addLayout(boxes);
    layout->addWidget(pnlOkCancel);
    layout->addStretch();

    // The SIPO box is bound in neither record form, so it has to be registered on its own.
    TrackEditor(chkbxSipo);
    connect(btnLogo, &QPushButton::clicked, this, &TfrmFocData::btnLogoClick);
    connect(btnStamp, &QPushButton::clicked, this, &TfrmFocData::btnStampClick);
}

void TfrmFocData::BuildFocData()
{
    grpbxFocData = new QGroupBox(QStringLiteral("Základné údaje"), pnlForm);
    grpbxFocData->setObjectName(QStringLiteral("grpbxFocData"));
    TFormGrid grid(grpbxFocData);
    edFocName = grid.Edit("edFocName", QStringLiteral("Názov"), 0, 0, 3);
    lbFocName = grid.LabelOf(edFocName);
    SetEditReadOnly(edFocName, true);
    edFocStreet = grid.Edit("edFocStreet", QStringLiteral("Ulica"), 1);
    edFocStreetNr = grid.Edit("edFocStreetNr", QStringLiteral("Číslo"), 1, 2);
    edFocCity = grid.Edit("edFocCity", QStringLiteral("Mesto"), 2);
    edFocZip = grid.Edit("edFocZip", QStringLiteral("PSČ"), 2, 2);
    edFocICO = grid.Edit("edFocICO", QStringLiteral("IČO"), 3);
    edFocDIC = grid.Edit("edFocDIC", QStringLiteral("DIČ"), 3, 2);
    edFocPhonePrefix = grid.Edit("edFocPhonePrefix", QStringLiteral("Telefón"), 4);
    edFocPhone = grid.Edit("edFocPhone", QStringLiteral("/"), 4, 2);
    edFocFaxPrefix = grid.Edit("edFocFaxPrefix", QStringLiteral("Fax"), 5);
    edFocFax = grid.Edit("edFocFax", QStringLiteral("/"), 5, 2);
    edFocMobilePrefix = grid.Edit("edFocMobilePrefix", QStringLiteral("Mobil"), 6);
    edFocMobile = grid.Edit("edFocMobile", QStringLiteral("/"), 6, 2);
    edFocEmail = grid.Edit("edFocEmail", QStringLiteral("E-mail"), 7, 0, 3);
    chkbxSipo = grid.Check("chkbxSipo", QStringLiteral("SIPO"), 8, 1);
    btnLogo = grid.Button("btnLogo", QStringLiteral("Logo domu..."), 8, 3);
    StretchColumns(grid.Layout());

    using R = TFocRec;
    const auto label = [&grid](QLineEdit *edit) { return grid.LabelOf(edit); };
    // The number edits of phone, fax and mobile are captioned only "/", so they are bound with the
    // label of their prefix edit, which carries the readable caption.
    FFocForm.Text(edFocName, lbFocName, &R::Name, 40)
        .Text(edFocStreet, label(edFocStreet), &R::Street, 30, 28)
        .Text(edFocStreetNr, label(edFocStreetNr), &R::StreetNr, 8)
        .Text(edFocCity, label(edFocCity), &R::City, 20)
        .Text(edFocZip, label(edFocZip), &R::ZIP, KPostcodeTyped)
        .Text(edFocICO, label(edFocICO), &R::ICO, 8)
        .Text(edFocDIC, label(edFocDIC), &R::DIC, 10)
        .Text(edFocPhonePrefix, label(edFocPhonePrefix), &R::PhonePrefix, 4)
        .Text(edFocPhone, label(edFocPhonePrefix), &R::Phone, 8)
        .Text(edFocFaxPrefix, label(edFocFaxPrefix), &R::FaxPrefix, 4)
        .Text(edFocFax, label(edFocFaxPrefix), &R::Fax, 8)
        .Text(edFocMobilePrefix, label(edFocMobilePrefix), &R::MobilePrefix, 4)
        .Text(edFocMobile, label(edFocMobilePrefix), &R::Mobile, 6)
        .Text(edFocEmail, label(edFocEmail), &R::Email, 40);
}

void TfrmFocData::BuildProxyData()
{
    grpbxProxyData = new QGroupBox(QStringLiteral("Oprávnená osoba"), pnlForm);
    grpbxProxyData->setObjectName(QStringLiteral("grpbxProxyData"));
    TFormGrid grid(grpbxProxyData);
    edProxyLastName = grid.Edit("edProxyLastName", QStringLiteral("Priezvisko"), 0);
    lbProxyLastName = grid.LabelOf(edProxyLastName);
    edProxyFirstName = grid.Edit("edProxyFirstName", QStringLiteral("Meno"), 0, 2);
    edProxyTitle = grid.Edit("edProxyTitle", QStringLiteral("Titul"), 1);
    edProxyStreet = grid.Edit("edProxyStreet", QStringLiteral("Ulica"), 2);
    edProxyStreetNr = grid.Edit("edProxyStreetNr", QStringLiteral("Číslo"), 2, 2);
    edProxyCity = grid.Edit("edProxyCity", QStringLiteral("Mesto"), 3);
    edProxyZip = grid.Edit("edProxyZip", QStringLiteral("PSČ"), 3, 2);
    edProxyFocRelationship = grid.Edit("edProxyFocRelationship", QStringLiteral("Postavenie"), 4, 0, 3);
    edProxyPhonePrefix = grid.Edit("edProxyPhonePrefix", QStringLiteral("Telefón"), 5);
    edProxyPhone = grid.Edit("edProxyPhone", QStringLiteral("/"), 5, 2);
    edProxyFaxPrefix = grid.Edit("edProxyFaxPrefix", QStringLiteral("Fax"), 6);
    edProxyFax = grid.Edit("edProxyFax", QStringLiteral("/"), 6, 2);
    btnStamp = grid.Button("btnStamp", QStringLiteral("Pečiatka a podpis..."), 7, 3);
    StretchColumns(grid.Layout());

    using R = TProxyRec;
    const auto label = [&grid](QLineEdit *edit) { return grid.LabelOf(edit); };
    // Phone and fax numbers borrow the label of their prefix here too, as their own caption is
    // only "/".
    FProxyForm.Text(edProxyLastName, lbProxyLastName, &R::LastName, 20, 16)
        .Text(edProxyFirstName, label(edProxyFirstName), &R::FirstName, 15, 11)
        .Text(edProxyTitle, label(edProxyTitle), &R::Title, 10, 9)
        .Text(edProxyStreet, label(edProxyStreet), &R::Street, 30, 28)
        .Text(edProxyStreetNr, label(edProxyStreetNr), &R::StreetNr, 8)
        .Text(edProxyCity, label(edProxyCity), &R::City, 20)
        .Text(edProxyZip, label(edProxyZip), &R::ZIP, KPostcodeTyped)
        .Text(edProxyFocRelationship, label(edProxyFocRelationship), &R::FocRelationship, 40, 37)
        .Text(edProxyPhonePrefix, label(edProxyPhonePrefix), &R::PhonePrefix, 4)
        .Text(edProxyPhone, label(edProxyPhonePrefix), &R::Phone, 8)
        .Text(edProxyFaxPrefix, label(edProxyFaxPrefix), &R::FaxPrefix, 4)
        .Text(edProxyFax, label(edProxyFaxPrefix), &R::Fax, 8);
}

// The id to select is ignored, as the tab has a single association and a single authorised person.
// Loading must come first, because the form is filled from Foc and Proxy.
void TfrmFocData::Reload(int)
{
    LoadRecord();
    ShowRecordUnmodified();
    UpdateControls();
    edFocName->setFocus();
}

void TfrmFocData::LoadRecord()
{
    GetFoc(&Foc);
    GetProxy(&Proxy);
}

void TfrmFocData::ShowRecord()
{
    // The name is that of the open database, not edited here.
    TFocRec shown = Foc;
    // Set in the copy, so that Foc keeps the name as it was read.
    shown.Name = CurrentDatabase.Name;
    FFocForm.Show(shown);
    FProxyForm.Show(Proxy);
    // The flag belongs to neither record: it comes from the program-wide IsSipoUsed, which
    // SaveRecord changes only after a successful write. Showing the record again therefore drops
    // an unsaved tick.
    chkbxSipo->setChecked(IsSipoUsed);
}

// Leaves the focus on the read-only name, where Reload puts it too.
void TfrmFocData::EndEdit()
{
    edFocName->setFocus();
}

bool TfrmFocData::SaveRecord()
{
    // The copies start from the loaded records, so a field without an edit keeps its value, and a
    // failure at a later step leaves Foc and Proxy as they were.
    TFocRec foc = Foc;
    TProxyRec proxy = Proxy;
    if (!ReadForm(FFocForm, foc) || !ReadForm(FProxyForm, proxy))
        return false;
    // Must precede the check, since an edit takes up to KPostcodeTyped characters while the rule
    // allows five: "040 01" has six with its blank. The tidied value is the one checked, written
    // and kept.
    foc.ZIP = PostcodeOf(foc.ZIP);
    proxy.ZIP = PostcodeOf(proxy.ZIP);
    // Runs before the transaction is opened, so refused data never reaches the database.
    if (const TCheckResult refusal = CheckFocData(foc, proxy))
        return Refuse(*refusal);
    const bool sipo = chkbxSipo->isChecked();
    // The program-wide copies follow only what was committed.
    if (!WriteInTransaction([&](TTransaction &tx) { WriteFocData(tx, foc, proxy, sipo); }))
        return false;
    Foc = foc;
    Proxy = proxy;
    // Values held outside the tab must be brought up to date by hand. A further field of the
    // record that gets a copy in FocGlobals needs its own line here.
    FocGlobals.FocStreet = foc.Street;
    FocGlobals.FocCity = foc.City;
    FocGlobals.FocZip = foc.ZIP;
    IsSipoUsed = sipo;
    return true;
}

// Takes the picture and its width from FocGlobals, not from Foc, so it does not depend on what is
// typed in the form.
void TfrmFocData::btnLogoClick()
{
    ShowPictureDialog(this, fikLogo, FocGlobals.FocLogo, FocGlobals.FocLogoWidth);
}

void TfrmFocData::btnStampClick()
{
    ShowPictureDialog(this, fikStamp, FocGlobals.FocStamp, FocGlobals.FocStampWidth);
}
