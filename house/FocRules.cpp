/*
 * Checks the association's data and writes it; the check is not repeated by the write, so callers
 * must run it first.
 */
#include "house/FocRules.h"

#include "core/base/StringTable.h"
#include "db/DBGlobal.h"

// Stops at the first broken rule, so the user gets one refusal at a time, tied to the field at
// fault.
TCheckResult CheckFocData(const TFocRec &foc, const TProxyRec &proxy)
{
    if (foc.Name.trimmed().isEmpty())
        return TRefusal{&TFocRec::Name, SEnterSomeValue};
    if (proxy.LastName.trimmed().isEmpty())
        return TRefusal{&TProxyRec::LastName, SEnterSomeValue};
    if (!PostcodeFits(foc.ZIP))
        return TRefusal{&TFocRec::ZIP, SPostcodeReason};
    if (!PostcodeFits(proxy.ZIP))
        return TRefusal{&TProxyRec::ZIP, SPostcodeReason};
    return std::nullopt;
}

void WriteFocData(TTransaction &tx, const TFocRec &foc, const TProxyRec &proxy, bool sipo)
{
    UpdateFoc(&tx, foc);
    UpdateProxy(&tx, proxy);
    dmDBGlobal->SetSysBooleanTx(tx, QStringLiteral("IsSipoUsed"), sipo);
}
