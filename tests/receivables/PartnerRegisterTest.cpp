// The partner register as a user drives it: partners added, edited, refused
// and deleted, the import of another database's partners answered through
// the comparison; the database after each step, and the pictures of the
// three dialogs.

#include "core/ui/ComboHelpers.h"
#include "core/ui/TabDialog.h"
#include "receivables/partners/ComparePartnersDlg.h"
#include "receivables/partners/ImportPartnersDlg.h"
#include "receivables/partners/PartnersDlg.h"
#include "tests/receivables/PartnerFixture.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/ProgramLook.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShowsWhole.h"
#include "tests/support/UserInput.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Operates the widgets of TdlgPartners and compares what they show with the partners read back
// from the database. Some tests keep a register open through Open and work on it with Select and
// TreeTexts; others call ShowPartners, which runs the dialog modally. For a modal dialog the
// handler is queued with OnNextModal before the call that opens it, because that call returns only
// after the handler has closed the dialog. Message boxes end up in Messages, so a test empties
// that list before a step whose messages it counts.
class PartnerRegister : public TPartnerTest {
protected:
    // Empty until Open is called; Select, TreeTexts and the widget checks need it filled.
    std::unique_ptr<TdlgPartners> Dlg;

    void Open()
    {
        Dlg = std::make_unique<TdlgPartners>();
        Dlg->resize(760, 520);
        Dlg->show();
        // A widget reports hasFocus only while its window is the active one, and the tests check
        // the focus after refusals.
        QApplication::setActiveWindow(Dlg.get());
        Dlg->Activate();
    }
    void Select(int32_t partnerId) { Dlg->vst->Select(Dlg->vst->FindNode(nkPartner, partnerId)); }
    QStringList TreeTexts() const
    {
        // The rows are gathered in the order in which First and Next walk them, so a comparison
        // checks the order as well as the names.
        QStringList texts;
        for (TTreeNode node = Dlg->vst->First(); node != NoNode; node = Dlg->vst->Next(node))
            texts << Dlg->vst->Text(node, 0);
        return texts;
    }
    // The one message shown since the last call.
    TMessageRequest OnlyMessage()
    {
        // An EXPECT, since the ASSERT macros cannot be used in a function that returns a value.
        // Emptying the list afterwards lets the next call count from zero.
        EXPECT_EQ(Messages.size(), 1u);
        const TMessageRequest message = LastMessage();
        Messages.clear();
        return message;
    }
    // Answers the next comparisons in turn (true: "&Nahradiť"); the first
    // imported line of each is remembered, the first one saved as a picture.
    QStringList Compared;
    // The answers still to be given, taken from the front. They are a member because the queued
    // handlers run after AnswerComparisons has returned.
    std::vector<bool> Replies;
    void AnswerComparisons(std::vector<bool> replies)
    {
        // Overwrites what an earlier call may have left over, so each import run starts with its
        // own answers.
        Replies = std::move(replies);
        AnswerNextComparison();
    }
    void AnswerNextComparison()
    {
        // Ends the chain: after the last answer no further handler is queued.
        if (Replies.empty())
            return;
        // One handler serves one comparison and queues its successor before clicking. The click
        // lets the import go on to the next comparison, which needs its handler waiting by then.
        OnNextModal([this](TdlgComparePartners *compare) {
            Compared << compare->memImported->toPlainText().split(QLatin1Char('\n')).value(0);
            // Compared is not emptied between two runs of an import, so the picture is taken once
            // in a test.
            if (Compared.size() == 1)
                SaveScreenshot(*compare, QStringLiteral("partners-compare.png"));
            // Copied before the erase, as the front element is then the answer to the next
            // comparison.
            const bool replace = Replies.front();
            Replies.erase(Replies.begin());
            AnswerNextComparison();
            (replace ? compare->btnReplace : compare->btnIgnore)->click();
        });
    }
};

TEST_F(PartnerRegister, AUserAddsEditsAndDeletesPartners)
{
    Open();
    // Without a partner the editor stays hidden and the actions that need one are disabled; adding
    // is possible.
    EXPECT_EQ(Dlg->vst->NodeCount(), 0);
    EXPECT_FALSE(Dlg->grpbxPartner->isVisible());
    EXPECT_TRUE(Dlg->actnNew->isEnabled());
    EXPECT_FALSE(Dlg->actnEdit->isEnabled());
    EXPECT_FALSE(Dlg->actnPreview->isEnabled());
    EXPECT_FALSE(Dlg->actnPrint->isEnabled());

    // A new partner starts in the association's town; twenty characters of
    // IČO are typed, fifteen stored.
    Dlg->actnNew->trigger();
    EXPECT_TRUE(Dlg->grpbxPartner->isVisible());
    EXPECT_TRUE(Dlg->edName->hasFocus());
    EXPECT_EQ(Dlg->edCity->text(), QStringLiteral("Žilina"));
    EXPECT_EQ(Dlg->edZip->text(), QStringLiteral("01001"));
    EXPECT_EQ(Dlg->edBankCode->text(), QString());
    Dlg->edName->setText(QStringLiteral("Tepláreň a.s."));
    QTest::keyClicks(Dlg->edICO, QStringLiteral("12345678901234567890"));
    EXPECT_EQ(Dlg->edICO->text().size(), 20);
    Dlg->edAccountNr->setText(QStringLiteral("1234567890"));
    Dlg->edBankCode->setText(QStringLiteral("0900"));
    Dlg->memNote->setPlainText(QStringLiteral("dodávateľ tepla"));
    Dlg->btnOK->click();
    // A save that was accepted shows no message and ends the edit.
    EXPECT_TRUE(Messages.empty());
    EXPECT_FALSE(Dlg->Modified);
    std::vector<TPartnerRec> partners = StoredPartners();
    ASSERT_EQ(partners.size(), 1u);
    EXPECT_EQ(partners[0].ICO, QStringLiteral("123456789012345"));
    EXPECT_EQ(partners[0].City, QStringLiteral("Žilina"));
    EXPECT_EQ(partners[0].BankCode, QStringLiteral("0900"));
    EXPECT_EQ(partners[0].Note, QStringLiteral("dodávateľ tepla"));
    EXPECT_EQ(Dlg->SelectedPartnerId, partners[0].PartnerId);
    // The id is kept apart because the vector is filled anew further down.
    const int32_t heat = partners[0].PartnerId;

    // Refusals in the order of the checks; each keeps the typed data.
    const struct {
        // The earlier rows are also wrong in fields checked later, which proves the order: the
        // blank name comes with a bad bank code and a bad e-mail, yet the name is reported. The
        // duplicate name comes last, with nothing else wrong.
        const char *What;
        QString Name, BankCode, Email;
        // Points at the box that must hold the focus after the refusal; it belongs to Dlg, so the
        // table can be built only after Open.
        QLineEdit *Focus;
        QString Text;
    } refusals[] = {
        {"blank name", "  ", "0000", "x", Dlg->edName,
         "Chybná hodnota v políčku:  <Názov>   \r\n\nZadajte nejaký údaj.   "},
        {"bank code 0000", "Voda", "0000", "x", Dlg->edBankCode,
         "Chybná hodnota v políčku:  <Kód banky>   \r\n\nZadajte 4-miestne číslo.   "},
        {"bank code 12a4", "Voda", "12a4", "", Dlg->edBankCode,
         "Chybná hodnota v políčku:  <Kód banky>   \r\n\nZadajte 4-miestne číslo.   "},
        {"bad e-mail", "Voda", "", "voda@", Dlg->edEmail,
         "Chybná hodnota v políčku:  <E-mail>   \r\n\nZadajte platnú e-mailovú adresu.   "},
        {"existing name", "Tepláreň a.s.", "", "", Dlg->edName,
         "Chybná hodnota v políčku:  <Názov>   \r\n\nPartner s rovnakým názvom už existuje.   "},
    };
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.What);
        // OnlyMessage expects exactly one message, so each pass starts with an empty list.
        Messages.clear();
        Dlg->actnNew->trigger();
        Dlg->edName->setText(r.Name);
        Dlg->edStreet->setText(QStringLiteral("Hlinkova"));
        Dlg->edBankCode->setText(r.BankCode);
        Dlg->edEmail->setText(r.Email);
        Dlg->btnOK->click();
        const TMessageRequest message = OnlyMessage();
        EXPECT_EQ(message.Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_EQ(message.Text, r.Text);
        EXPECT_TRUE(r.Focus->hasFocus());
        // The refused edit stays open, with the typed name and street still in their boxes and
        // nothing added to the database.
        EXPECT_TRUE(Dlg->Modified);
        EXPECT_EQ(Dlg->edName->text(), r.Name);
        EXPECT_EQ(Dlg->edStreet->text(), QStringLiteral("Hlinkova"));
        EXPECT_EQ(StoredPartners().size(), 1u);
        // Cancelling ends the refused edit. While an edit is open the new-partner action is
        // disabled, so the next pass could not begin without this.
        Dlg->btnCancel->click();
        EXPECT_FALSE(Dlg->Modified);
    }
    // An empty bank code is accepted; typing into a shown partner edits it.
    Dlg->actnNew->trigger();
    Dlg->edName->setText(QStringLiteral("Vodárne"));
    Dlg->btnOK->click();
    // Holds because OnlyMessage emptied the list after the last refusal.
    EXPECT_TRUE(Messages.empty());
    partners = StoredPartners();
    ASSERT_EQ(partners.size(), 2u);
    const int32_t water = partners[1].PartnerId;
    EXPECT_EQ(TreeTexts(), (QStringList{"Tepláreň a.s.", "Vodárne"}));
    Select(heat);
    QTest::keyClicks(Dlg->edPhone, QStringLiteral("041 5111"));
    EXPECT_TRUE(Dlg->Modified);
    // During an edit the tree and the other functions are locked, so the user cannot move to
    // another partner with unsaved data in the boxes.
    EXPECT_FALSE(Dlg->vst->isEnabled());
    EXPECT_FALSE(Dlg->actnNew->isEnabled());
    EXPECT_FALSE(Dlg->tbtnFunctions->isEnabled());
    Dlg->btnOK->click();
    EXPECT_EQ(StoredPartners()[0].Phone, QStringLiteral("041 5111"));
    EXPECT_EQ(StoredPartners()[0].ICO, QStringLiteral("123456789012345"));

    // A partner named by a receivable stays; the other one goes.
    StoreReceivableOf(heat, true);
    Select(heat);
    Dlg->vst->setFocus();
    ASSERT_TRUE(Dlg->actnDelete->isEnabled());
    Messages.clear();
    Dlg->actnDelete->trigger();
    // The question comes first and the check for uses after it, so a refused deletion shows two
    // messages, while the successful one below shows the question alone. An ASSERT, as both
    // elements are read next.
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Naozaj chcete vymazať tohto partnera?   \r\n\n    Tepláreň a.s.   "));
    EXPECT_EQ(Messages[1].Caption, QStringLiteral("Vymazanie zamietnuté"));
    EXPECT_EQ(Messages[1].Text, QStringLiteral("Tento partner sa používa:   \r\n\n    Pohľadávky"));
    EXPECT_EQ(StoredPartners().size(), 2u);
    Select(water);
    Dlg->vst->setFocus();
    Messages.clear();
    Dlg->actnDelete->trigger();
    EXPECT_EQ(Messages.size(), 1u);
    EXPECT_EQ(StoredPartners().size(), 1u);
    // After the deletion the selection passes to the partner that remains.
    EXPECT_EQ(Dlg->SelectedPartnerId, heat);
    // Delete needs the tree's focus.
    Dlg->edName->setFocus();
    EXPECT_FALSE(Dlg->actnDelete->isEnabled());
}

// The account number's box takes sixteen characters; twenty stored ones
// survive an edit of another field.
TEST_F(PartnerRegister, AStoredValueLongerThanItsBoxSurvivesAnEdit)
{
    TPartnerRec partner = APartnerRec(QStringLiteral("Banka"));
    partner.AccountNr = QStringLiteral("12345678901234567890");
    partner = StorePartner(partner);
    // The register selects its first row by itself, so the stored partner is in the editor without
    // a call of Select.
    Open();
    EXPECT_EQ(Dlg->edAccountNr->text(), partner.AccountNr);
    // Another box is edited, so the save has to write back the account number as it was stored,
    // not cut to sixteen characters.
    QTest::keyClicks(Dlg->edMobile, QStringLiteral("0905"));
    Dlg->btnOK->click();
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(StoredPartners()[0].Mobile, QStringLiteral("0905"));
    EXPECT_EQ(StoredPartners()[0].AccountNr, partner.AccountNr);
}

// The same refusal as in single entry, but the receivable lies in the other table, written by
// InsertDReceivable; the check for uses has to look there in this mode.
TEST_F(PartnerRegister, APartnerOfADoubleEntryReceivableStays)
{
    // Closes the first database before the second is made; the assignment alone would build the
    // new one while the old one was still open.
    Db.reset();
    Db = std::make_unique<TTestDatabase>(TTestDatabase::Schema::DoubleEntry);
    const TPartnerRec partner = StorePartner(APartnerRec(QStringLiteral("Dlžník")));
    StoreReceivableOf(partner.PartnerId, false);
    Open();
    Dlg->vst->setFocus();
    ASSERT_TRUE(Dlg->actnDelete->isEnabled());
    Dlg->actnDelete->trigger();
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[1].Text, QStringLiteral("Tento partner sa používa:   \r\n\n    Pohľadávky"));
    EXPECT_EQ(StoredPartners().size(), 1u);
}

// The register selects its first row when shown; the caller gets the row
// selected last, or its own partner when the list is empty. A locked year
// lets it be looked at only.
TEST_F(PartnerRegister, TheCallerGetsThePartnerSelectedLast)
{
    OnNextModal(
        [](TTabDialog *dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Partneri"));
            dialog->reject();
        },
        DialogHolding<TdlgPartners>());
    // No partner has the id 42; with nothing to select, the value passed in comes back unchanged.
    EXPECT_EQ(ShowPartners(nullptr, 42), 42);

    const TPartnerRec first = StorePartner(APartnerRec(QStringLiteral("Alfa")));
    const TPartnerRec second = StorePartner(APartnerRec(QStringLiteral("Beta")));
    // Set before the dialog opens, so that it starts in the locked state.
    IsLockedYear = true;
    OnNextModal(
        [&](TTabDialog *dialog) {
            auto *tab = dialog->findChild<TdlgPartners *>();
            EXPECT_EQ(tab->SelectedKey.Id, first.PartnerId);
            EXPECT_FALSE(tab->actnNew->isEnabled());
            EXPECT_FALSE(tab->actnEdit->isEnabled());
            EXPECT_FALSE(tab->actnImportPartners->isEnabled());
            EXPECT_FALSE(tab->tbtnFunctions->isEnabled());
            EXPECT_FALSE(tab->grpbxPartner->isEnabled());
            // Selecting still works in a locked year, although adding, editing and importing do
            // not.
            tab->vst->Select(tab->vst->FindNode(nkPartner, second.PartnerId));
            dialog->reject();
        },
        DialogHolding<TdlgPartners>());
    // The dialog was closed by reject, yet the new selection is returned: closing it does not
    // restore the id passed in.
    EXPECT_EQ(ShowPartners(nullptr, first.PartnerId), second.PartnerId);

    // In an open year Escape cancels an edit first, then closes.
    IsLockedYear = false;
    OnNextModal(
        [&](TTabDialog *dialog) {
            auto *tab = dialog->findChild<TdlgPartners *>();
            EXPECT_TRUE(tab->actnImportPartners->isEnabled());
            // Changing the text of a shown partner starts an edit, as typing does.
            tab->edName->setText(QStringLiteral("Iný"));
            EXPECT_FALSE(tab->btnClose->isEnabled());
            // The first reject only drops the edit and restores the stored name, leaving the
            // dialog visible; the second one closes it.
            dialog->reject();
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_FALSE(tab->Modified);
            EXPECT_EQ(tab->edName->text(), QStringLiteral("Alfa"));
            dialog->reject();
        },
        DialogHolding<TdlgPartners>());
    // With -1 passed in, the result is the first row, which the register selected on opening.
    EXPECT_EQ(ShowPartners(nullptr, -1), first.PartnerId);
    EXPECT_EQ(StoredPartners()[0].Name, QStringLiteral("Alfa"));
}

// On a laptop's screen the register opens with its tool bar and its editor
// whole, OK and "Zrušiť" included.
TEST_F(PartnerRegister, TheRegisterShowsWholeOnALaptop)
{
    const TProgramLook look; // the tool bar's icons take room
    StorePartner(APartnerRec(QStringLiteral("Alfa")));
    OnNextModal(
        [](TTabDialog *dialog) {
            // A given rectangle stands in for the screen, so the result does not depend on the
            // monitor of the machine running the test.
            dialog->FitTo(QRect(QPoint(0, 0), KLaptopArea));
            // Lets the pending layout and resize events run before anything is measured.
            QCoreApplication::processEvents();
            ExpectShowsWhole(*dialog);
            auto *tab = dialog->findChild<TdlgPartners *>();
            const auto *editor = tab->pnlForm->findChild<QScrollArea *>(QStringLiteral("sbxEditor"));
            ASSERT_NE(editor, nullptr);
            for (const QPushButton *button : {tab->btnOK, tab->btnCancel}) {
                // The editor scrolls, so a button may exist and still lie outside the visible
                // part. Its rectangle is converted to the viewport's coordinates and must lie
                // inside as a whole.
                const QRect shown(button->mapTo(editor->viewport(), QPoint(0, 0)), button->size());
                EXPECT_TRUE(editor->viewport()->rect().contains(shown)) << button->text().toStdString();
            }
            SaveScreenshot(*dialog, QStringLiteral("partners-on-laptop.png"));
            dialog->reject();
        },
        DialogHolding<TdlgPartners>());
    ShowPartners(nullptr, -1);
}

// An empty register opened low on a laptop's screen shows no editor; the
// user's "Nový partner" shows it, and the dialog grows for it and moves up
// as far as needed: the editor whole, OK and "Zrušiť" in view and on the
// screen, and the partner typed is stored.
TEST_F(PartnerRegister, ANewPartnerOfAnEmptyRegisterShowsWholeOnALaptop)
{
    const TProgramLook look; // the tool bar's icons take room
    const QRect laptop(QPoint(0, 0), KLaptopArea);
    OnNextModal(
        [&](TTabDialog *dialog) {
            auto *tab = dialog->findChild<TdlgPartners *>();
            // Starts away from the top, so that a dialog growing downwards has to move up to stay
            // on the screen.
            dialog->move(300, 260);
            dialog->FitTo(laptop);
            ASSERT_FALSE(tab->grpbxPartner->isVisible());
            auto *bar = tab->pnlForm->findChild<QToolBar *>(QStringLiteral("tbarPartners"));
            ASSERT_NE(bar, nullptr);
            // The tool button is looked up to be clicked with the mouse, which also proves that
            // the action can be reached on the bar.
            QWidget *newButton = bar->widgetForAction(tab->actnNew);
            ASSERT_NE(newButton, nullptr);
            QTest::mouseClick(newButton, Qt::LeftButton);
            ASSERT_TRUE(tab->grpbxPartner->isVisible());
            const auto *editor = tab->pnlForm->findChild<QScrollArea *>(QStringLiteral("sbxEditor"));
            ASSERT_NE(editor, nullptr);
            // Whether the button lies whole in the visible part of the scrolled editor, measured
            // at the time of the call.
            const auto inView = [&](const QWidget *button) {
                return editor->viewport()->rect().contains(
                    QRect(button->mapTo(editor->viewport(), QPoint(0, 0)), button->size()));
            };
            // The dialog grows once the editor's layout has settled.
            QTRY_VERIFY_WITH_TIMEOUT(editor->widget()->sizeHint().height() <= editor->viewport()->height(),
                                     KBusyMachineWaitMs);
            // These checks must follow the wait above; before the layout settles they would
            // measure the dialog at its old height.
            ExpectShowsWhole(*dialog);
            EXPECT_TRUE(inView(tab->btnOK));
            EXPECT_TRUE(inView(tab->btnCancel));
            // frameGeometry includes the window's frame, so the title bar has to fit as well.
            EXPECT_TRUE(laptop.contains(dialog->frameGeometry())) << dialog->y() << " " << dialog->height();
            // Global coordinates, because the dialog's own Close button lies outside the scrolled
            // editor and cannot be measured against its viewport.
            for (const QPushButton *button : {tab->btnOK, tab->btnCancel, dialog->btnClose})
                EXPECT_TRUE(laptop.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                    << button->text().toStdString();
            SaveScreenshot(*dialog, QStringLiteral("partners-new-on-laptop.png"));
            PasteText(tab->edName, QStringLiteral("Vodárne a kanalizácie"));
            QTest::mouseClick(tab->btnOK, Qt::LeftButton);
            EXPECT_FALSE(tab->Modified);
            dialog->reject();
        },
        DialogHolding<TdlgPartners>());
    ShowPartners(nullptr, -1);
    const std::vector<TPartnerRec> partners = StoredPartners();
    ASSERT_EQ(partners.size(), 1u);
    EXPECT_EQ(partners[0].Name, QStringLiteral("Vodárne a kanalizácie"));
}

// Two partners are stored and three offered: one with a known name and IČO but a new address, one
// with a known name and another IČO, and one unknown. Replacing the first and keeping the second
// must give one created and one replaced.
TEST_F(PartnerRegister, AUserImportsAnotherDatabasesPartnersAnsweringTheComparison)
{
    TPartnerRec beta =
        APartnerRec(QStringLiteral("Astra s.r.o."), QStringLiteral("44123456"), QStringLiteral("Žilina"));
    beta.Street = QStringLiteral("Hlinkova");
    beta.StreetNr = QStringLiteral("3");
    beta.ZIP = QStringLiteral("01001");
    beta = StorePartner(beta);
    StorePartner(APartnerRec(QStringLiteral("Tepláreň Žilina a.s."), QStringLiteral("36403008")));
    // The copy keeps the name, IČO and town of the stored partner, so the two are compared as
    // duplicates; the fields set below show later whether the replacement took place.
    TPartnerRec changed = beta;
    changed.Street = QStringLiteral("Kragujevská");
    changed.StreetNr = QStringLiteral("12");
    changed.Phone = QStringLiteral("041 5623 111");
    changed.AccountNr = QStringLiteral("2012345678");
    changed.BankCode = QStringLiteral("0200");
    // Only the last digit of the IČO differs, 36403009 against the stored 36403008, which tells at
    // the end whose record was kept.
    TPartnerRec heat = APartnerRec(QStringLiteral("Tepláreň Žilina a.s."), QStringLiteral("36403009"));
    // Written before the import dialog opens, whose list of databases must then contain exactly
    // this one.
    SourceDatabase(QStringLiteral("brezova.d25"),
                   {changed, heat, APartnerRec(QStringLiteral("Výťahy Schindler"), QStringLiteral("31322832"))});
    Open();
    Dlg->vst->Select(Dlg->vst->First());
    SaveScreenshot(*Dlg, QStringLiteral("partners-register.png"));

    OnNextModal([&](TdlgImportPartners *import) {
        EXPECT_EQ(import->windowTitle(), QStringLiteral("Import partnerov"));
        ASSERT_EQ(import->cboxDatabase->count(), 1);
        EXPECT_EQ(import->cboxDatabase->itemText(0), QStringLiteral("SVB Brezová  - 2025"));
        // No database is chosen in advance, so the first click on Import meets an empty field.
        EXPECT_EQ(import->cboxDatabase->currentIndex(), -1);
        EXPECT_EQ(import->cboxDuplicates->currentText(), QStringLiteral("Opýtať sa"));
        EXPECT_EQ(import->focusWidget(), import->cboxDatabase);
        // Nothing chosen: a notice, nothing else.
        Messages.clear();
        import->btnImport->click();
        const TMessageRequest notice = OnlyMessage();
        EXPECT_EQ(notice.Caption, QStringLiteral("Upozornenie"));
        EXPECT_EQ(notice.Text,
                  QStringLiteral("Chybná hodnota v políčku:  <Z databázy>   \r\n\nZadajte nejaký údaj.   "));
        import->cboxDatabase->setCurrentIndex(0);
        SaveScreenshot(*import, QStringLiteral("partners-import.png"));

        // Replace the first duplicate, keep the second; then decline the
        // question: nothing is written and the dialog stays.
        AnswerComparisons({true, false});
        // The answer to the confirming question; the comparisons are answered through their own
        // buttons.
        Answer = TMsgResult::No;
        import->btnImport->click();
        EXPECT_TRUE(import->isVisible());
        // The comparisons are dialogs and do not count here. In the question, the unknown partner
        // is the one created and the first duplicate the one replaced; the ignored duplicate is in
        // neither number.
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Potvrdenie"));
        EXPECT_EQ(Messages[0].Text, QStringLiteral("Súhlasíte s tým, aby Import:         \r\n\n"
                                                   "     vytvoril 1 partnera\r\n     nahradil 1 partnera"));
        // Replace was already clicked for the first partner, yet its street is unchanged: the
        // answers take effect only once the question is confirmed.
        EXPECT_EQ(StoredPartners().size(), 2u);
        EXPECT_EQ(StoredPartners()[0].Street, QStringLiteral("Hlinkova"));

        // Again, answered Yes: committed, the dialog closes.
        Messages.clear();
        // The declined run used up its answers and the import compares from the beginning, so both
        // are given again.
        AnswerComparisons({true, false});
        Answer = TMsgResult::Yes;
        import->btnImport->click();
        // Two comparisons in each of the two runs, in the same order; the unknown partner is never
        // compared.
        EXPECT_EQ(Compared,
                  (QStringList{"Astra s.r.o.", "Tepláreň Žilina a.s.", "Astra s.r.o.", "Tepláreň Žilina a.s."}));
        EXPECT_FALSE(import->isVisible());
    });
    // The import is the first entry of the menu. The trigger returns after the handler above has
    // run and the dialog has closed.
    Dlg->tbtnFunctions->menu()->actions().at(0)->trigger();

    const std::vector<TPartnerRec> partners = StoredPartners();
    ASSERT_EQ(partners.size(), 3u);
    // A replacement overwrites the fields but keeps the partner's own id, so receivables that name
    // it still find it.
    EXPECT_EQ(partners[0].PartnerId, beta.PartnerId);
    EXPECT_EQ(partners[0].Street, QStringLiteral("Kragujevská"));
    EXPECT_EQ(partners[0].BankCode, QStringLiteral("0200"));
    EXPECT_EQ(partners[1].ICO, QStringLiteral("36403008")); // kept
    EXPECT_EQ(partners[2].Name, QStringLiteral("Výťahy Schindler"));
    // The register shows them, its selection kept.
    EXPECT_EQ(TreeTexts(), (QStringList{"Astra s.r.o.", "Tepláreň Žilina a.s.", "Výťahy Schindler"}));
    // The selection is held by id, and the editor has been filled again with the imported street.
    EXPECT_EQ(Dlg->SelectedKey.Id, beta.PartnerId);
    EXPECT_EQ(Dlg->edStreet->text(), QStringLiteral("Kragujevská"));
}

} // namespace
