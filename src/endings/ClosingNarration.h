#pragma once

#include <QStringList>

// The closing scene of each heroine's epilogue: four lines of narration.
namespace QVN {

struct ClosingNames {
    QString familyName;
    QString givenName;
    QString oldCompany;
    QString newCompany;
};

// The four lines of heroine 1 to 8; none for any other value.
QStringList closingNarration(int heroine, const ClosingNames& names);

} // namespace QVN
