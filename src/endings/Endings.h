#pragma once

namespace QVN {

// The staff roll, then the ending heroine's closing scene; records the ending as seen.
void PlayEpilogue();
// The completion summary of endings seen.
void ShowCompletionSummary();

} // namespace QVN
