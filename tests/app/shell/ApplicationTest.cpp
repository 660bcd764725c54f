// An error that escapes an event handler is shown; the program and the data
// stay as they were.

#include "app/shell/Application.h"
#include "core/ui/MessageBox.h"

#include "TestDatabase.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A widget whose handler of user events runs a given action.
class THandlerWidget : public QWidget {
public:
    std::function<void()> OnUserEvent;
    int Handled = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QWidget::event(event);
        ++Handled;
        OnUserEvent();
        return true;
    }
};

int Rows()
{
    TTransaction tr;
    tr.StartTransaction();
    return SelectValue(tr, QStringLiteral("select count(*) from T")).toInt();
}

} // namespace

TEST(Application, AnErrorEscapingAnEventHandlerIsShownAndTheProgramGoesOn)
{
    ASSERT_NE(qobject_cast<TApplication *>(QCoreApplication::instance()), nullptr);
    TTestDatabase db;
    db.Exec({"create table T (Id integer)", "insert into T (Id) values (1)"});
    std::vector<TMessageRequest> boxes;
    TScopedMessageHook hook([&](const TMessageRequest &request) {
        boxes.push_back(request);
        return TMsgResult::OK;
    });
    const struct {
        std::function<void()> fail;
        const char *caption;
        const char *text;
    } cases[] = {
        {[] { throw TDbError(QStringLiteral("lock conflict on no wait transaction")); }, "Informácia",
         "lock conflict on no wait transaction"},
        {[] { throw std::runtime_error("Zlý údaj."); }, "Chyba", "Zlý údaj."},
        {[] { throw 42; }, "Chyba", "Nastala neočakávaná chyba.   "},
    };
    THandlerWidget widget;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        boxes.clear();
        // The handler writes in a unit of work, then fails before committing.
        widget.OnUserEvent = [&] {
            TTransaction tr;
            tr.StartTransaction();
            TSqlQuery(tr).ExecDirect(QStringLiteral("insert into T (Id) values (2)"));
            c.fail();
            tr.Commit();
        };
        QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(boxes[0].Text, QString::fromUtf8(c.text));
        EXPECT_EQ(Rows(), 1);
    }
    // The event loop and the widget go on.
    widget.OnUserEvent = [] {};
    QCoreApplication::postEvent(&widget, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.Handled, 4);
    EXPECT_EQ(boxes.size(), 1u);
}
