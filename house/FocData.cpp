#include "house/FocData.h"

#include "core/base/MessageTexts.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/WidgetMessages.h"
#include "core/ui/images/dlgImage.h"
#include "db/DBGlobal.h"
#include "db/Transaction.h"
#include "db/tables/FocImages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *AddLabel(QGridLayout *grid, int row, int column, const QString &caption)
{
    auto *label = new QLabel(caption);
    grid->addWidget(label, row, column);
    return label;
}

void ShowPictureDialog(QWidget *parent, TFocImageKind kind, const std::optional<TJpegPicture> &picture, double width)
{
    TdlgImage dialog(parent);
    dialog.SetKind(kind);
    dialog.SetPicture(picture);
    dialog.SetWidth(width);
    dialog.exec();
}

} // namespace

TfrmFocData::TfrmFocData(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("frmFocData"));

    grpbxFocData = new QGroupBox(QStringLiteral("Základné údaje"), pnlForm);
    grpbxFocData->setObjectName(QStringLiteral("grpbxFocData"));
    auto *foc = new QGridLayout(grpbxFocData);
    edFocName = AddEdit(foc, 0, 0, QStringLiteral("edFocName"), QStringLiteral("Názov"), 40, &lbFocName);
    foc->addWidget(edFocName, 0, 1, 1, 3);
    SetEditReadOnly(edFocName, true);
    edFocStreet = AddEdit(foc, 1, 0, QStringLiteral("edFocStreet"), QStringLiteral("Ulica"), 28);
    edFocStreetNr = AddEdit(foc, 1, 2, QStringLiteral("edFocStreetNr"), QStringLiteral("Číslo"), 8);
    edFocCity = AddEdit(foc, 2, 0, QStringLiteral("edFocCity"), QStringLiteral("Mesto"), 20);
    edFocZip = AddEdit(foc, 2, 2, QStringLiteral("edFocZip"), QStringLiteral("PSČ"), 5);
    edFocICO = AddEdit(foc, 3, 0, QStringLiteral("edFocICO"), QStringLiteral("IČO"), 8);
    edFocDIC = AddEdit(foc, 3, 2, QStringLiteral("edFocDIC"), QStringLiteral("DIČ"), 10);
    edFocPhonePrefix = AddEdit(foc, 4, 0, QStringLiteral("edFocPhonePrefix"), QStringLiteral("Telefón"), 4);
    edFocPhone = AddEdit(foc, 4, 2, QStringLiteral("edFocPhone"), QStringLiteral("/"), 8);
    edFocFaxPrefix = AddEdit(foc, 5, 0, QStringLiteral("edFocFaxPrefix"), QStringLiteral("Fax"), 4);
    edFocFax = AddEdit(foc, 5, 2, QStringLiteral("edFocFax"), QStringLiteral("/"), 8);
    edFocMobilePrefix = AddEdit(foc, 6, 0, QStringLiteral("edFocMobilePrefix"), QStringLiteral("Mobil"), 4);
    edFocMobile = AddEdit(foc, 6, 2, QStringLiteral("edFocMobile"), QStringLiteral("/"), 6);
    edFocEmail = AddEdit(foc, 7, 0, QStringLiteral("edFocEmail"), QStringLiteral("E-mail"), 40);
    foc->addWidget(edFocEmail, 7, 1, 1, 3);
    btnLogo = new QPushButton(QStringLiteral("Logo domu..."), grpbxFocData);
    btnLogo->setObjectName(QStringLiteral("btnLogo"));
    chkbxSipo = new QCheckBox(QStringLiteral("SIPO"), grpbxFocData);
    chkbxSipo->setObjectName(QStringLiteral("chkbxSipo"));
    foc->addWidget(chkbxSipo, 8, 1);
    foc->addWidget(btnLogo, 8, 3);

    grpbxProxyData = new QGroupBox(QStringLiteral("Oprávnená osoba"), pnlForm);
    grpbxProxyData->setObjectName(QStringLiteral("grpbxProxyData"));
    auto *proxy = new QGridLayout(grpbxProxyData);
    edProxyLastName =
        AddEdit(proxy, 0, 0, QStringLiteral("edProxyLastName"), QStringLiteral("Priezvisko"), 16, &lbProxyLastName);
    edProxyFirstName = AddEdit(proxy, 0, 2, QStringLiteral("edProxyFirstName"), QStringLiteral("Meno"), 11);
    edProxyTitle = AddEdit(proxy, 1, 0, QStringLiteral("edProxyTitle"), QStringLiteral("Titul"), 9);
    edProxyStreet = AddEdit(proxy, 2, 0, QStringLiteral("edProxyStreet"), QStringLiteral("Ulica"), 28);
    edProxyStreetNr = AddEdit(proxy, 2, 2, QStringLiteral("edProxyStreetNr"), QStringLiteral("Číslo"), 8);
    edProxyCity = AddEdit(proxy, 3, 0, QStringLiteral("edProxyCity"), QStringLiteral("Mesto"), 20);
    edProxyZip = AddEdit(proxy, 3, 2, QStringLiteral("edProxyZip"), QStringLiteral("PSČ"), 5);
    edProxyFocRelationship =
        AddEdit(proxy, 4, 0, QStringLiteral("edProxyFocRelationship"), QStringLiteral("Postavenie"), 37);
    proxy->addWidget(edProxyFocRelationship, 4, 1, 1, 3);
    edProxyPhonePrefix = AddEdit(proxy, 5, 0, QStringLiteral("edProxyPhonePrefix"), QStringLiteral("Telefón"), 4);
    edProxyPhone = AddEdit(proxy, 5, 2, QStringLiteral("edProxyPhone"), QStringLiteral("/"), 8);
    edProxyFaxPrefix = AddEdit(proxy, 6, 0, QStringLiteral("edProxyFaxPrefix"), QStringLiteral("Fax"), 4);
    edProxyFax = AddEdit(proxy, 6, 2, QStringLiteral("edProxyFax"), QStringLiteral("/"), 8);
    btnStamp = new QPushButton(QStringLiteral("Pečiatka a podpis..."), grpbxProxyData);
    btnStamp->setObjectName(QStringLiteral("btnStamp"));
    proxy->addWidget(btnStamp, 7, 3);
    for (QGridLayout *grid : {foc, proxy}) {
        grid->setColumnStretch(1, 3);
        grid->setColumnStretch(3, 2);
    }

    auto *layout = new QVBoxLayout(pnlForm);
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(grpbxFocData, 1, Qt::AlignTop);
    boxes->addWidget(grpbxProxyData, 1, Qt::AlignTop);
    layout->addLayout(boxes);
    layout->addWidget(pnlOkCancel);
    layout->addStretch();

    TrackEditors(grpbxFocData);
    TrackEditors(grpbxProxyData);
    connect(btnLogo, &QPushButton::clicked, this, &TfrmFocData::btnLogoClick);
    connect(btnStamp, &QPushButton::clicked, this, &TfrmFocData::btnStampClick);
}

QLineEdit *TfrmFocData::AddEdit(QGridLayout *grid, int row, int column, const QString &name, const QString &caption,
                                int maxLength, QLabel **label)
{
    QLabel *created = AddLabel(grid, row, column, caption);
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    created->setBuddy(edit);
    if (caption != QLatin1String("/"))
        created->setObjectName(QStringLiteral("lb") + name.mid(2));
    else
        created->setAlignment(Qt::AlignCenter);
    grid->addWidget(edit, row, column + 1);
    if (label)
        *label = created;
    return edit;
}

std::vector<TfrmFocData::TField> TfrmFocData::FocFields(TFocRec &rec)
{
    return {{edFocName, &rec.Name, 40},        {edFocStreet, &rec.Street, 30},
            {edFocStreetNr, &rec.StreetNr, 8}, {edFocCity, &rec.City, 20},
            {edFocZip, &rec.ZIP, 5},           {edFocICO, &rec.ICO, 8},
            {edFocDIC, &rec.DIC, 10},          {edFocPhonePrefix, &rec.PhonePrefix, 4},
            {edFocPhone, &rec.Phone, 8},       {edFocFaxPrefix, &rec.FaxPrefix, 4},
            {edFocFax, &rec.Fax, 8},           {edFocMobilePrefix, &rec.MobilePrefix, 4},
            {edFocMobile, &rec.Mobile, 6},     {edFocEmail, &rec.Email, 40}};
}

std::vector<TfrmFocData::TField> TfrmFocData::ProxyFields(TProxyRec &rec)
{
    return {{edProxyLastName, &rec.LastName, 20},
            {edProxyFirstName, &rec.FirstName, 15},
            {edProxyTitle, &rec.Title, 10},
            {edProxyStreet, &rec.Street, 30},
            {edProxyStreetNr, &rec.StreetNr, 8},
            {edProxyCity, &rec.City, 20},
            {edProxyZip, &rec.ZIP, 5},
            {edProxyFocRelationship, &rec.FocRelationship, 40},
            {edProxyPhonePrefix, &rec.PhonePrefix, 4},
            {edProxyPhone, &rec.Phone, 8},
            {edProxyFaxPrefix, &rec.FaxPrefix, 4},
            {edProxyFax, &rec.Fax, 8}};
}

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
    for (const TField &field : FocFields(Foc))
        field.Edit->setText(*field.Value);
    for (const TField &field : ProxyFields(Proxy))
        field.Edit->setText(*field.Value);
    // The name is that of the open database, not edited here.
    edFocName->setText(CurrentDatabase.Name);
    chkbxSipo->setChecked(IsSipoUsed);
}

void TfrmFocData::EndEdit()
{
    edFocName->setFocus();
}

bool TfrmFocData::SaveRecord()
{
    const QString empty = QStringLiteral("Zadajte nejaký údaj.");
    if (edFocName->text().trimmed().isEmpty())
        return Refuse(edFocName, InvalidValueMessageForLabel(lbFocName, empty));
    if (edProxyLastName->text().trimmed().isEmpty())
        return Refuse(edProxyLastName, InvalidValueMessageForLabel(lbProxyLastName, empty));
    TFocRec foc = Foc;
    TProxyRec proxy = Proxy;
    for (const TField &field : FocFields(foc))
        *field.Value = field.Edit->text().left(field.Width);
    for (const TField &field : ProxyFields(proxy))
        *field.Value = field.Edit->text().left(field.Width);
    const bool sipo = chkbxSipo->isChecked();
    // Everything goes in one unit of work; the program-wide copies follow
    // only what was committed.
    if (!WriteInTransaction([&](TTransaction &tx) {
            UpdateFoc(&tx, foc);
            UpdateProxy(&tx, proxy);
            dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("IsSipoUsed"), sipo);
        }))
        return false;
    Foc = foc;
    Proxy = proxy;
    FocGlobals.FocStreet = foc.Street;
    FocGlobals.FocCity = foc.City;
    FocGlobals.FocZip = foc.ZIP;
    IsSipoUsed = sipo;
    return true;
}

void TfrmFocData::UpdateControls()
{
    btnOK->setEnabled(Modified);
    btnCancel->setEnabled(Modified);
}

void TfrmFocData::btnLogoClick()
{
    ShowPictureDialog(this, fikLogo, FocGlobals.FocLogo, FocGlobals.FocLogoWidth);
}

void TfrmFocData::btnStampClick()
{
    ShowPictureDialog(this, fikStamp, FocGlobals.FocStamp, FocGlobals.FocStampWidth);
}
