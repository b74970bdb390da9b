// The toolkit's own texts (stock buttons, file dialogs) in the program's
// interface language.
#pragma once

namespace platform {

// 1 German, 2 French, 3 Italian, 4 English. Replaces the language loaded
// before; English is the toolkit's own.
void UseStockTextLanguage(int language);

}  // namespace platform
