#include "house/FocRules.h"

#include "core/base/StringTable.h"
#include "db/DBGlobal.h"

namespace {
const QString KPostcodeReason = QStringLiteral("Zadajte PSČ v tvare 04001 alebo 040 01.");
} // namespace

TCheckResult CheckFocData(const TFocRec &foc, const TProxyRec &proxy)
{
    if (foc.Name.trimmed().isEmpty())
        return TRefusal{&TFocRec::Name, SEnterSomeValue};
    if (proxy.LastName.trimmed().isEmpty())
        return TRefusal{&TProxyRec::LastName, SEnterSomeValue};
    if (foc.ZIP.size() > 5)
        return TRefusal{&TFocRec::ZIP, KPostcodeReason};
    if (proxy.ZIP.size() > 5)
        return TRefusal{&TProxyRec::ZIP, KPostcodeReason};
    return std::nullopt;
}

void WriteFocData(TTransaction &tx, const TFocRec &foc, const TProxyRec &proxy, bool sipo)
{
    UpdateFoc(&tx, foc);
    UpdateProxy(&tx, proxy);
    dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("IsSipoUsed"), sipo);
}
