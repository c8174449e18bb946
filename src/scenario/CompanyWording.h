#pragma once

#include <QString>

// A company name the player typed, as it stands in a sentence. A new game needs both names,
// but a continued one does not, so a box may have been emptied: every sentence that names a
// company has a wording that still reads well without the name.
namespace QVN {

// The name, or the neutral words that stand in for it ("前の会社", "この会社").
inline QString companyOr(const QString& name, const QString& neutral) {
    return name.isEmpty() ? neutral : name;
}

// The name joined to what follows by の ("新興産業の部長"), or nothing ("部長").
inline QString companyOf(const QString& name) {
    return name.isEmpty() ? QString() : name + QStringLiteral("の");
}

} // namespace QVN
