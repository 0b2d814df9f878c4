/*
 * Looks up the shared undo caption in the "common" translation context.
 */
#include "common/command_words.h"

#include "text/translate.h"

namespace helvarin::common {

std::string_view undo_command() { return text::translate("common", "元に戻す(&U)"); }

}  // namespace helvarin::common
