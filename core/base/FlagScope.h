#pragma once
// A flag set for the extent of a scope: the "loading" flags of tabs and
// dialogs, under which changes of their controls are ignored. The flag gets
// back the value it had when the scope ends, by return or by exception, so a
// failed load never leaves a screen deaf to its user, and a scope inside
// another of the same flag leaves it set for the outer one.
//
//   const TFlagScope loading(Loading);
//   ShowRecord();

class TFlagScope {
public:
    [[nodiscard]] explicit TFlagScope(bool &flag, bool value = true) : FFlag(flag), FWas(flag) { FFlag = value; }
    ~TFlagScope() { FFlag = FWas; }
    TFlagScope(const TFlagScope &) = delete;
    TFlagScope &operator=(const TFlagScope &) = delete;

private:
    bool &FFlag;
    bool FWas;
};
