/*
 * Lets the user load a JPEG picture, set its size in centimetres and store both in the database,
 * or save a copy to a file. Loading and clearing change FPicture and then the width edit; its
 * textChanged signal runs SizeChanged, which works out the other side and the resolution, and
 * RefreshState sets the controls from the result. Nothing is stored before Ok, which checks the
 * sizes and writes within one transaction. FKind must be set before the dialog is shown, since
 * showEvent takes the title from it and Ok the size limits.
 */
#include "core/ui/images/dlgImage.h"

#include "core/base/FlagScope.h"
#include "core/state/OpenedDatabase.h"

#include "core/base/AmountFormat.h"
#include "core/base/AmountParsing.h"
#include "core/base/JpegResolution.h"
#include "core/base/MessageTexts.h"
#include "core/base/NumberValidators.h"
#include "core/base/Rounding.h"
#include "core/base/StringTable.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/EditAlign.h"
#include "core/ui/FileDialogs.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetHelpers.h"
#include "core/ui/WidgetMessages.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString SLoad = QStringLiteral("Načítať...");
const QString SSaveAs = QStringLiteral("Uložiť ako...");
const QString SJpegFilter = QStringLiteral("JPEG (*.jpg *.JPG)");
const QString SNotJpeg = QStringLiteral("Vybraný súbor má neplatný formát.   \r\n\nNie je to obrázok vo formáte JPEG.");

// The label is made without a parent; the layout it is added to later gives it one.
QLabel *Indicator(const char *name, const QColor &color, const QString &hint)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color.darker(150));
    painter.setBrush(color);
    painter.drawEllipse(1, 1, 12, 12);
    // Painting is ended before the label takes the pixmap, so that it gets the finished dot.
    painter.end();
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(pixmap);
    label->setToolTip(hint);
    return label;
}

TEditAlign *SizeEdit(const char *name)
{
    auto *edit = new TEditAlign(nullptr, eaRight);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(80);
    return edit;
}

QLabel *Label(const char *name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The number in an edit, or nothing when it holds none.
std::optional<double> NumberOf(const TEditAlign *edit)
{
    double value = 0;
    if (!TryStrToAmount(edit->text(), value))
        return std::nullopt;
    return value;
}

// An infinite or undefined result, as from a division by zero, shows as empty text.
QString SizeText(double value, int decimals)
{
    return std::isfinite(value) ? FormatAmountF(decimals, value) : QString();
}

} // namespace

// The greatest width in centimetres that Ok accepts: 3.5 for a logo, 8 for the other kind.
double ImageWidthLimit(TFocImageKind kind)
{
    return kind == fikLogo ? 3.5 : 8.0;
}

double ImageHeightLimit(TFocImageKind kind)
{
    return kind == fikLogo ? 2.0 : 5.0;
}

// Only builds and connects the controls; what depends on the kind, the picture and the width waits
// for showEvent.
TdlgImage::TdlgImage(QWidget *parent) : QDialog(parent), FWidth(NullAmount)
{
    setObjectName(QStringLiteral("dlgImage"));
    grpbxImage = new QGroupBox;
    grpbxImage->setObjectName(QStringLiteral("grpbxImage"));
    btnLoadImage = new QPushButton(SLoad);
    btnLoadImage->setObjectName(QStringLiteral("btnLoadImage"));
    btnClearImage = new QPushButton(QStringLiteral("Vymazať"));
    btnClearImage->setObjectName(QStringLiteral("btnClearImage"));
    pnlImage = new QWidget;
    pnlImage->setObjectName(QStringLiteral("pnlImage"));
    pnlImage->setMinimumSize(240, 140);
    imgImage = new QLabel(pnlImage);
    imgImage->setObjectName(QStringLiteral("imgImage"));
    imgImage->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(pnlImage))->addWidget(imgImage);
    auto *imageButtons = new QVBoxLayout;
    imageButtons->addWidget(btnLoadImage);
    imageButtons->addWidget(btnClearImage);
    imageButtons->addStretch();
    auto *imageRow = new QHBoxLayout(grpbxImage);
    imageRow->addWidget(pnlImage, 1);
    imageRow->addLayout(imageButtons);

    grpbxProperties = new QGroupBox(QStringLiteral("Rozmery obrázku"));
    grpbxProperties->setObjectName(QStringLiteral("grpbxProperties"));
    edWidth = SizeEdit("edWidth");
    edHeight = SizeEdit("edHeight");
    for (QLineEdit *size : {edWidth, edHeight})
        SetInputDecimals(size, 2); // the sizes are kept in centimetres with 2 decimals
    edDpi = SizeEdit("edDpi");
    lbWidth = Label("lbWidth", QStringLiteral("Šírka"));
    lbHeight = Label("lbHeight", QStringLiteral("Výška"));
    lbDpi = Label("lbDpi", QStringLiteral("Rozlíšenie"));
    lbWidth->setBuddy(edWidth);
    lbHeight->setBuddy(edHeight);
    lbDpi->setBuddy(edDpi);
    imgToHigh = Indicator("imgToHigh", QColor(160, 40, 200),
                          QStringLiteral("Príliš vysoké rozlíšenie obrázku - \r\nsúbor je príliš veľký na uloženie do "
                                         "databázy"));
    imgVeryGood =
        Indicator("imgVeryGood", QColor(40, 170, 60),
                  QStringLiteral("Optimálne rozlíšenie obrázku - \r\npri tlači sa neprejaví žiadna zrnitosť"));
    imgGood =
        Indicator("imgGood", QColor(240, 200, 40),
                  QStringLiteral("Postačujúce rozlíšenie obrázku - \r\npri tlači sa môže prejaviť ľahká zrnitosť"));
    imgBad = Indicator("imgBad", QColor(220, 40, 40),
                       QStringLiteral("Nedostatočné rozlíšenie obrázku - \r\npri tlači sa prejaví silná zrnitosť"));
    auto *grid = new QGridLayout(grpbxProperties);
    grid->addWidget(lbWidth, 0, 0);
    grid->addWidget(edWidth, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("cm")), 0, 2);
    grid->addWidget(lbHeight, 1, 0);
    grid->addWidget(edHeight, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("cm")), 1, 2);
    grid->addWidget(lbDpi, 2, 0);
    grid->addWidget(edDpi, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("dpi")), 2, 2);
    auto *indicators = new QHBoxLayout;
    for (QLabel *indicator : {imgBad, imgGood, imgVeryGood, imgToHigh})
        indicators->addWidget(indicator);
    grid->addLayout(indicators, 2, 3);
    grid->setColumnStretch(4, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxImage, 1);
    layout->addWidget(grpbxProperties);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));

    // textChanged also fires when code sets the text, so showEvent, LoadFile and ClickClear need
    // only set the width to have the height and resolution follow.
    connect(edWidth, &QLineEdit::textChanged, this, [this] { SizeChanged(true); });
    connect(edHeight, &QLineEdit::textChanged, this, [this] { SizeChanged(false); });
    connect(btnLoadImage, &QPushButton::clicked, this, &TdlgImage::ClickLoad);
    connect(btnClearImage, &QPushButton::clicked, this, &TdlgImage::ClickClear);
    connect(btnOK, &QPushButton::clicked, this, &TdlgImage::Ok);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Qt tells the main Return key from the keypad's Enter, so each gets its own shortcut.
    for (QKeySequence key : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
            if (!btnOK->isEnabled())
                return;
            // Moving the focus first lets the edit being left handle its loss of focus before Ok
            // reads the texts.
            if (btnOK->focusPolicy() != Qt::NoFocus)
                btnOK->setFocus();
            btnOK->click();
        });
    // The Ctrl key turns loading into saving a copy, wherever the focus is.
    installEventFilter(this);
    // Key events go to the focused widget first, so each child needs the filter too. This must
    // stay after the layouts are filled, because findChildren finds only widgets already placed in
    // the dialog.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void TdlgImage::showEvent(QShowEvent *event)
{
    FTitle = FKind == fikLogo ? QStringLiteral("Logo domu") : QStringLiteral("Pečiatka a podpis");
    setWindowTitle(FTitle);
    grpbxImage->setTitle(FTitle);
    SetEditReadOnly(edDpi, true);
    ShowPicture();
    edWidth->setText(FWidth == NullAmount ? QString() : FormatAmountF(2, FWidth));
    // Needed besides the setText above: an empty width set into an empty edit fires no signal, and
    // the controls would keep their earlier state.
    RefreshState();
    QDialog::showEvent(event);
}

void TdlgImage::ShowPicture()
{
    if (!FPicture) {
        imgImage->clear();
        return;
    }
    // Only the shown pixmap is scaled, and only downwards: with a panel of 240 x 140 the box is
    // 228 x 128, and a picture of 600 x 300 is shown as 228 x 114. FPicture keeps the full pixel
    // size, from which the resolution is counted.
    const QSize box = pnlImage->size() - QSize(12, 12);
    QPixmap pixmap = QPixmap::fromImage(FPicture->Image);
    if (pixmap.width() > box.width() || pixmap.height() > box.height())
        pixmap = pixmap.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgImage->setPixmap(pixmap);
}

// Reads only FPicture and the text of edDpi, so it has to run after either of them changes.
void TdlgImage::RefreshState()
{
    const bool hasPicture = FPicture.has_value();
    btnClearImage->setEnabled(hasPicture);
    SetEditEnabled(edWidth, hasPicture);
    SetEditEnabled(edHeight, hasPicture);
    // Text that is no whole number counts as 0, for which all four indicators are hidden. The
    // bounds are whole numbers: 99 still shows imgBad, 100 no longer does.
    int32_t dpi = 0;
    if (!TryStrToInt(edDpi->text(), dpi))
        dpi = 0;
    imgToHigh->setVisible(dpi > MaxImageDpi);
    imgVeryGood->setVisible(dpi >= 200 && dpi <= MaxImageDpi);
    imgGood->setVisible(dpi >= 100 && dpi <= 199);
    imgBad->setVisible(dpi >= 1 && dpi <= 99);
    setToolTip(hasPicture ? QStringLiteral("%1 x %2 bodov").arg(FPicture->Image.width()).arg(FPicture->Image.height())
                          : QString());
}

void TdlgImage::SizeChanged(bool widthEdited)
{
    if (FUpdating)
        return;
    // Setting the other edit below fires textChanged again. The flag makes that nested call return
    // at once; without it the rounded value would be counted back over what the user is typing.
    const TFlagScope updating(FUpdating);
    const double pixelWidth = FPicture ? FPicture->Image.width() : 0;
    const double pixelHeight = FPicture ? FPicture->Image.height() : 0;
    TEditAlign *other = widthEdited ? edHeight : edWidth;
    const std::optional<double> edited = NumberOf(widthEdited ? edWidth : edHeight);
    // NAN stands for no width: the test width > 0 fails for it, so the resolution is emptied as
    // well.
    double width = NAN;
    if (edited && pixelWidth > 0 && pixelHeight > 0) {
        // The sides keep the proportions of the pixels. For a picture of 800 x 400, a width of 4
        // gives the height 4 / 800 * 400 = 2, and a height of 2 gives the width 4.
        width = widthEdited ? *edited : *edited / pixelHeight * pixelWidth;
        other->setText(SizeText(widthEdited ? *edited / pixelWidth * pixelHeight : width, 2));
    } else {
        other->clear();
    }
    // Pixels per centimetre times 2.54 centimetres to the inch: 800 pixels over 4 cm are 508 dpi.
    // When the height was typed, the width used here is the unrounded one.
    const double dpi = pixelWidth / width * 2.54;
    edDpi->setText(width > 0 ? SizeText(dpi, 0) : QString());
    RefreshState();
}

bool TdlgImage::LoadFile(const QString &fileName)
{
    QFile file(fileName);
    std::optional<TJpegPicture> picture;
    if (file.open(QIODevice::ReadOnly))
        picture = DecodeJpeg(file.readAll());
    // A file that cannot be opened ends here too, with the same notice. The picture held so far is
    // replaced only after this check.
    if (!picture) {
        ShowNotice(SNotJpeg, SCaptionNotice, this);
        return false;
    }
    FPicture = std::move(picture);
    ShowPicture();
    // Emptied first, so that setting the same width as before still fires textChanged and the
    // height and resolution are counted for the new picture.
    edWidth->clear();
    int horizontal = 0, vertical = 0;
    GetJpegResolution(fileName, horizontal, vertical);
    // A size is proposed only when the file gives the same resolution across and down: 600 pixels
    // at 300 dpi make 600 / 300 * 2.54 = 5.08 cm. Otherwise the width stays empty and Ok will ask
    // for one.
    const double width =
        horizontal != 0 && horizontal == vertical ? FPicture->Image.width() / double(horizontal) * 2.54 : NullAmount;
    edWidth->setText(width == NullAmount ? QString() : FormatAmountF(2, width));
    FChanged = true;
    RefreshState();
    return true;
}

bool TdlgImage::SaveCopy(const QString &fileName)
{
    if (!FPicture)
        return false;
    const QFileInfo info(fileName);
    // Whatever follows the last dot is replaced: photo.2.jpeg is written as photo.2.jpg.
    const QString target = info.dir().filePath(info.completeBaseName() + QStringLiteral(".jpg"));
    // The bytes are the same FPicture->Data that Ok stores, not encoded anew. An empty result
    // means success.
    const QString error = WriteBytesWhole(target, FPicture->Data, WriteFault);
    if (error.isEmpty())
        return true;
    ShowError(PadMessage(QStringLiteral("Súbor %1 sa nepodarilo uložiť.").arg(QDir::toNativeSeparators(target))) +
                  QStringLiteral("\r\n\n") + error,
              QString(), this);
    return false;
}

void TdlgImage::ClickLoad()
{
    if (FSaveMode) {
        const QString name = AskSaveFileName(this, FTitle, QString(), SJpegFilter);
        if (!name.isEmpty())
            SaveCopy(name);
        // Switched back here because the file dialog may have received the release of Ctrl, which
        // the event filter would then not see.
        SetSaveMode(false);
        return;
    }
    // A file that is no JPEG picture keeps the file dialog open.
    for (;;) {
        const QString name = AskOpenFileName(this, FTitle, QString(), SJpegFilter);
        // Ends when the user cancels or a picture was loaded; LoadFile has already told the user
        // about a file it refused.
        if (name.isEmpty() || LoadFile(name))
            return;
    }
}

// Without a picture RefreshState disables the size edits, so Ok skips its checks and stores an
// empty width with empty data.
void TdlgImage::ClickClear()
{
    FPicture.reset();
    ShowPicture();
    edWidth->clear();
    FChanged = true;
    RefreshState();
}

// The flag and the caption change together, so the button always names what ClickLoad will do.
void TdlgImage::SetSaveMode(bool on)
{
    FSaveMode = on;
    btnLoadImage->setText(on ? SSaveAs : SLoad);
}

bool TdlgImage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        Qt::KeyboardModifiers mods = key->modifiers();
        // AltGr can be reported together with Ctrl, so it is told apart here; typing a character
        // with it must not switch to saving.
        const bool altGr = mods & Qt::GroupSwitchModifier || key->key() == Qt::Key_AltGr;
        if (event->type() == QEvent::KeyPress) {
            if (mods & Qt::ControlModifier && !altGr)
                SetSaveMode(true);
        } else {
            // A released key may still be among the modifiers of its own event.
            if (key->key() == Qt::Key_Control)
                mods &= ~Qt::ControlModifier;
            if (key->key() == Qt::Key_Alt || key->key() == Qt::Key_AltGr)
                mods &= ~(Qt::AltModifier | Qt::GroupSwitchModifier);
            // Saving mode lasts until Ctrl, Alt and AltGr are all up: with Ctrl and Alt held,
            // releasing Ctrl alone keeps it.
            if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::GroupSwitchModifier)))
                SetSaveMode(false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The text is selected before the message appears, so the user can type over it once the message
// is closed. Without a label the reason is shown as the whole message.
bool TdlgImage::Refuse(TEditAlign *edit, QLabel *label, const QString &reason)
{
    edit->setFocus();
    edit->selectAll();
    ShowWriteRefused(label ? InvalidValueMessageForLabel(label, reason) : reason, this);
    return false;
}

void TdlgImage::Ok()
{
    // The width can be edited only while there is a picture; with none there is no size to check.
    if (edWidth->isEnabled()) {
        const double widthLimit = ImageWidthLimit(FKind);
        const double heightLimit = ImageHeightLimit(FKind);
        if (!IsPositiveNumber(edWidth->text()))
            return void(Refuse(edWidth, lbWidth, SEnterPositiveNumber));
        if (!IsNumberAtMost(edWidth->text(), widthLimit))
            return void(Refuse(edWidth, lbWidth, SEnterNumberAtMost + FormatAmountF(2, widthLimit)));
        // The height needs its own check even when the width fits: a square logo 3.5 cm wide is
        // also 3.5 cm high, above its limit of 2.
        if (edHeight->isEnabled() && !IsNumberAtMost(edHeight->text(), heightLimit))
            return void(Refuse(edHeight, lbHeight, SEnterNumberAtMost + FormatAmountF(2, heightLimit)));
        // The resolution cannot be typed, so the focus goes to the width, which changes it.
        if (!IsNumberAtMost(edDpi->text(), MaxImageDpi))
            return void(Refuse(edWidth, nullptr,
                               PadMessage(QStringLiteral("Maximálne povolené rozlíšenie obrázku je %1 dpi.\r\n\n"
                                                         "Zadajte väčšie rozmery alebo vyberte obrázok s nižším "
                                                         "rozlíšením.   ")
                                              .arg(MaxImageDpi))));
    }
    // Declared outside the try block, so that the handler can still roll it back.
    TTransaction trans;
    try {
        // Lives only within the try block, so it is gone before the handler shows an error.
        THourglass hourglass;
        trans.StartTransaction();
        const double width =
            edWidth->text().trimmed().isEmpty() ? NullAmount : RoundAmount(2, StrToAmount(edWidth->text()));
        UpdateFocImages(&trans, FKind, width, FPicture ? FPicture->Data : QByteArray(), FChanged, FocGlobals);
        trans.Commit();
    } catch (const TDbError &e) {
        // If starting the transaction is what failed, there is nothing to roll back.
        if (trans.InTransaction())
            trans.Rollback();
        ShowDbError(e, QString(), this);
        // The dialog stays open with the picture and sizes as entered, so the user can try again.
        return;
    }
    accept();
}
