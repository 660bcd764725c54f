/*
 * Flattens an XML document into one vector of nodes in the order of their start tags and one
 * string of character data. Nodes refer to each other by index, with the root at 0. Parse fills
 * both members and the lookups only read them, so indexes hold until the next Parse; a failed one
 * leaves both empty. A missing element passes through as KNone, so lookups can be chained and
 * checked once at the end.
 */
#include "bookkeeping/bankfiles/BankStatementXml.h"

#include "bookkeeping/bankfiles/BankStatementFile.h"

#include <QXmlStreamReader>
#include <algorithm>

namespace {

// Whether the text holds DEL or a control character of 0x80-0x9F, which
// XML lets pass (it refuses those below a blank but tabs and line ends).
bool BankXmlControlCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t code = c.unicode();
        return code == 0x7F || (code >= 0x80 && code <= 0x9F);
    });
}

} // namespace

bool TBankStatementXml::Parse(const QByteArray &bytes, int *errorLine)
{
    FNodes.clear();
    FText.clear();
    QXmlStreamReader reader(bytes);
    std::vector<int> open;
    const auto fail = [&] {
        if (errorLine)
            *errorLine = static_cast<int>(reader.lineNumber());
        FNodes.clear();
        FText.clear();
        return false;
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            if (!reader.entityDeclarations().isEmpty())
                return fail();
            break;
        case QXmlStreamReader::StartElement: {
            const int index = static_cast<int>(FNodes.size());
            // Linked before the push_back below, while index is still the size of FNodes; open
            // holds indexes because growth may move the nodes.
            if (!open.empty())
                FNodes[open.back()].Children.push_back(index);
            // The slice starts empty at the current end of FText and is closed at the end tag. For
            // <a>12<b>34</b></a>, FText is "1234", b spans 2 to 4 and a spans 0 to 4, nested text
            // included.
            FNodes.push_back(
                {reader.name().toString(), static_cast<int>(reader.lineNumber()), FText.size(), FText.size(), {}});
            open.push_back(index);
            break;
        }
        case QXmlStreamReader::EndElement:
            FNodes[open.back()].TextEnd = FText.size();
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (BankXmlControlCharacter(reader.text()))
                return fail();
            if (!open.empty())
                FText += reader.text();
            break;
        default:
            break;
        }
    }
    // atEnd() is also true after a parse error, so only hasError() tells a broken document from a
    // finished one.
    if (reader.hasError() || FNodes.empty())
        return fail();
    return true;
}

bool TBankStatementXml::ParseFile(const QString &fileName, TBankFileRead *read)
{
    return Parse(BankStatementFileBytes(fileName), read ? &read->StopLine : nullptr);
}

int TBankStatementXml::Child(int node, QStringView localName) const
{
    for (int child : Children(node))
        if (FNodes[child].LocalName == localName)
            return child;
    return KNone;
}

int TBankStatementXml::Path(int node, std::initializer_list<QStringView> localNames) const
{
    for (QStringView name : localNames)
        node = Child(node, name);
    return node;
}

const std::vector<int> &TBankStatementXml::Children(int node) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<int> none;
    return node == KNone ? none : FNodes[node].Children;
}

QString TBankStatementXml::LocalName(int node) const
{
    return node == KNone ? QString() : FNodes[node].LocalName;
}

QString TBankStatementXml::Text(int node) const
{
    return node == KNone ? QString() : FText.mid(FNodes[node].TextStart, FNodes[node].TextEnd - FNodes[node].TextStart);
}

QString TBankStatementXml::ChildText(int node, QStringView localName) const
{
    const QString text = Text(Child(node, localName));
    QString line;
    line.reserve(text.size());
    bool inRun = false;
    for (const QChar c : text) {
        // Only the first whitespace character of a run is written, as a blank: "A", line end, tab,
        // "B" gives "A B". A run at either end also leaves one blank, so the result is not
        // trimmed.
        if (!c.isSpace() || !inRun)
            line += c.isSpace() ? QChar(u' ') : c;
        inRun = c.isSpace();
    }
    return line;
}

int TBankStatementXml::Line(int node) const
{
    return node == KNone ? 0 : FNodes[node].Line;
}
