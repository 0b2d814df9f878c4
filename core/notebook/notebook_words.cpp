/*
 * Supplies the notebook's captions and questions by passing each Japanese text to translate under
 * the tag "notebook". Fixed texts are returned as views; the two questions that carry a count
 * build a string.
 */
#include "notebook/notebook_words.h"

#include "text/translate.h"

using helvarin::text::translate;

namespace helvarin::notebook {

std::string_view notebook_title() { return translate("notebook", "ノート"); }
std::string_view record_caption() { return translate("notebook", "記録"); }
std::string_view record_tip() {
    return translate("notebook", "今のパラメータの実行をノートに加える");
}
std::string_view remove_caption() { return translate("notebook", "削除"); }
std::string_view shown_header() { return translate("notebook", "表示"); }
std::string_view name_header() { return translate("notebook", "名前"); }
std::string_view new_notebook_caption() { return translate("notebook", "新規ノート(&N)"); }
std::string_view open_notebook_caption() { return translate("notebook", "ノートを開く(&O)..."); }
std::string_view save_notebook_caption() { return translate("notebook", "ノートを保存(&S)"); }
// The extension is part of the translated text, so a translation has to carry .helvarin too.
std::string_view new_notebook_file_name() { return translate("notebook", "ノート.helvarin"); }

std::string_view unsaved_title() { return translate("notebook", "保存していないノート"); }

std::string unsaved_question(std::size_t unsaved) {
    // Zero means that no run is unsaved though something else changed, so the sentence speaks of
    // changes and shows no count.
    if (unsaved == 0)
        return std::string(
            translate("notebook", "ノートの変更はファイルに保存されていません。保存しますか？"));
    // text::arg puts the count in place of %1 after translation: 3 gives "ノートの 3 件の実行は…".
    return text::arg(
        translate("notebook", "ノートの %1 件の実行はファイルに保存されていません。保存しますか？"),
        {std::to_string(unsaved)});
}

// The two answers to unsaved_question have different access keys, S and N, so that each key picks
// one answer.
std::string_view save_caption() { return translate("notebook", "保存(&S)"); }
std::string_view discard_caption() { return translate("notebook", "保存しない(&N)"); }
std::string_view cannot_open_title() { return translate("notebook", "ノートを開けません"); }
std::string_view open_notebook_stays() {
    // Starts with a blank line of its own, so it can be appended directly to the reason.
    return translate("notebook", "\n\n開いているノートはそのままです。");
}
std::string_view left_runs_title() { return translate("notebook", "別のコピーの実行"); }
std::string_view add_left_runs_caption() { return translate("notebook", "ノートに加える(&A)"); }

std::string left_runs_question(std::size_t runs) {
    // Here the count goes to translate itself, for %n, with no text::arg step afterwards.
    return translate("notebook",
                     "閉じた別のタブか前のノートに、どのファイルにもない実行が %n 件残っています。",
                     nullptr, runs);
}

std::string_view later_caption() { return translate("notebook", "後で(&L)"); }

std::string_view discard_keeps_runs() {
    return translate("notebook",
                     "保存しない場合も、今のノートはこのブラウザーに残り、次にページを開いたときに"
                     "加えられます。");
}

}  // namespace helvarin::notebook
