#include "bookkeeping/bankfiles/BankStatementXml.h"

#include "bookkeeping/bankfiles/BankStatementFile.h"

#include <QXmlStreamReader>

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
            if (!open.empty())
                FNodes[open.back()].Children.push_back(index);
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
            if (!open.empty())
                FText += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || FNodes.empty())
        return fail();
    return true;
}

bool TBankStatementXml::ParseFile(const QString &fileName, int *errorLine)
{
    return Parse(BankStatementFileBytes(fileName), errorLine);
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

int TBankStatementXml::Line(int node) const
{
    return node == KNone ? 0 : FNodes[node].Line;
}
