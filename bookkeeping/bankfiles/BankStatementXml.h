#pragma once
// A statement in XML held as a tree of its elements, found by their local
// names (the name without a namespace prefix). The document is read with
// Qt's stream reader: it must be well-formed in the encoding it declares;
// nothing outside the file is loaded, and a document that declares
// entities or holds a control character in its text (DEL, or one that XML
// 1.0 lets pass: 0x80-0x9F) is refused. Every field the readers take is
// one line: ChildText makes each run of whitespace in it one blank.
//
//   TBankStatementXml xml;
//   if (!xml.ParseFile(fileName, &read)) ...
//   const int list = xml.Path(xml.Root(), {u"STMTRS", u"BANKTRANLIST"});
//   for (int t : xml.Children(list)) ... xml.ChildText(t, u"TRNAMT") ...

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <vector>

struct TBankFileRead;

class TBankStatementXml {
public:
    // Stands for a missing element: its children are none, its text empty.
    static constexpr int KNone = -1;

    // False for a document that does not parse; *errorLine (when given)
    // receives the line where reading stopped.
    bool Parse(const QByteArray &bytes, int *errorLine = nullptr);
    // The same for a bank statement file (BankStatementFileBytes: a file that cannot
    // be read throws); read (when given) receives the line as its StopLine.
    bool ParseFile(const QString &fileName, TBankFileRead *read = nullptr);

    int Root() const { return FNodes.empty() ? KNone : 0; }
    // The first child element of node with that local name.
    int Child(int node, QStringView localName) const;
    // The child of the child ... along the local names.
    int Path(int node, std::initializer_list<QStringView> localNames) const;
    // The child elements of node in the order of the document.
    const std::vector<int> &Children(int node) const;
    QString LocalName(int node) const;
    // All text inside the element, as it stands.
    QString Text(int node) const;
    // The text of the child as one line: each run of whitespace in it (tabs
    // and line ends too) becomes one blank.
    QString ChildText(int node, QStringView localName) const;
    // The line of the element's start tag (0 for KNone).
    int Line(int node) const;

private:
    struct TNode {
        QString LocalName;
        int Line = 0;
        qsizetype TextStart = 0;
        qsizetype TextEnd = 0;
        std::vector<int> Children;
    };
    std::vector<TNode> FNodes;
    QString FText; // the text of the whole document in order; each element a slice
};
