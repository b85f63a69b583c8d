/*
 * Builds every user-facing text of the verb-table tool, in Japanese: source-line and record
 * locators, errors in the verb source and in the binary table, dictionary warnings about models
 * and forms, command-line errors and the help texts. Each function only formats its arguments and
 * keeps no state. Several build on others: fieldName supplies the captions in record locators and
 * length errors, modelName names a model or the regular conjugation in the warnings, and firstOf
 * shortens long lists of forms.
 */
#include "teacher_messages.h"

#include "words/grammar.h"
#include "words/verb_record.h"

#include <algorithm>
#include <optional>

namespace TeacherMessages {

namespace {

// "レコード 3、直説法過去 ３人称 単数": where in a table.
QString where(qsizetype record, int field)
{
    // Record number, then the field's caption from fieldName; this heads each message below about
    // one table field.
    return QStringLiteral("レコード %1、%2").arg(record).arg(fieldName(field));
}

// What a line of the source may give after its gloss, for a message about
// a key that is none of them.
QString keys()
{
    // The top digit of each range follows Grammar::TenseCount and PersonCount, so this list of
    // accepted keys follows any change to them.
    return QStringLiteral(
               "pp=（過去分詞）、ger=（現在分詞）、時制.人称=（6.2=anduvo など。時制は 0〜%1、人称は 0〜%2）、"
               "時制=-（使わない時制。2=- など）、persons=（使う人称。persons=2,5 など）、"
               "level=（レベル 1〜9）")
        .arg(Grammar::TenseCount - 1)
        .arg(Grammar::PersonCount - 1);
}

} // namespace

QString fieldName(int field)
{
    // The infinitive, both participles and the two reserved fields have fixed captions; any other
    // field is looked up as a tense and person.
    switch (field) {
    case VerbRecord::Infinitive: return QStringLiteral("不定詞");
    case VerbRecord::PastParticiple: return QStringLiteral("過去分詞");
    case VerbRecord::PresentParticiple: return QStringLiteral("現在分詞");
    case VerbRecord::Reserved1:
    case VerbRecord::Reserved2: return QStringLiteral("予備");
    }
    const std::optional<VerbRecord::FormPlace> place = VerbRecord::formPlace(field);
    // A field that is neither yields its number as text, so some caption is always returned.
    if (!place)
        return QString::number(field);
    return Grammar::tenseCaption(place->tense) + u' ' + Grammar::personCaption(place->person);
}

QString firstOf(const QStringList &forms)
{
    // At most three forms, joined by the Japanese comma, with an ellipsis when more were given:
    // five forms show three and …; two show both; an empty list gives an empty string.
    constexpr int shown = 3;
    return forms.first(std::min<qsizetype>(forms.size(), shown)).join(u'、')
        + (forms.size() > shown ? QStringLiteral("…") : QString());
}

QString atLine(const QString &path, int line, const QString &message)
{
    // Prefixes a message with the path and line in path:line: form.
    return QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(message);
}

QString notUtf8()
{
    return QStringLiteral("UTF-8 ではありません。UTF-8 で保存してください");
}

QString controlCharacter(const QString &code)
{
    // code is inserted as given after U+, so it should already be the hexadecimal digits.
    return QStringLiteral("制御文字（U+%1）があります。消してください").arg(code);
}

QString onlyOneWord(const QString &word)
{
    // For a source line with a single word: the line needs the infinitive and its gloss separated
    // by a space.
    return QStringLiteral("「%1」しかありません。不定詞と訳語を空白で区切って書いてください").arg(word);
}

QString notSpanishWord(const QString &infinitive)
{
    return QStringLiteral("「%1」はスペイン語の小文字で書いた動詞ではありません").arg(infinitive);
}

QString duplicateLine(const QString &infinitive, int line)
{
    // line is the other line that holds the same infinitive.
    return QStringLiteral("「%1」は %2 行目にもあります。どちらか一方を消してください").arg(infinitive).arg(line);
}

QString outOfOrder(const QString &infinitive, const QString &before, int beforeLine)
{
    // The two-string arg fills %1 and %2; the next arg fills %3, since QString::arg always takes
    // the lowest placeholder left.
    return QStringLiteral("「%1」がアルファベット順の位置にありません。「%2」（%3 行目）の前に移してください")
        .arg(infinitive, before)
        .arg(beforeLine);
}

QString badLevel(const QString &option)
{
    return QStringLiteral("「%1」：レベルは level=1 のように、1〜9 の数で書いてください").arg(option);
}

QString secondLevel(const QString &second, const QString &first)
{
    // first is quoted before second, the reverse of the parameter order; secondModel does the
    // same.
    return QStringLiteral("レベルが 2 つあります（「%1」と「%2」）。1 つにしてください").arg(first, second);
}

QString secondModel(const QString &second, const QString &first)
{
    return QStringLiteral("活用モデルが 2 つあります（「%1」と「%2」）。1 つにしてください").arg(first, second);
}

QString formForUnusedTense(const QString &option, const QString &tense)
{
    // %2 appears twice and both are filled with the tense, since arg replaces every occurrence of
    // a placeholder.
    return QStringLiteral("「%1」：時制だけの指定は、使わない時制を示す %2=- だけです。"
                          "1 つの形なら %2.0= のように人称も書いてください")
        .arg(option, tense);
}

QString badPersons(const QString &option)
{
    // The highest person digit follows Grammar::PersonCount.
    return QStringLiteral("「%1」：使う人称を、0〜%2 の数で persons=2,5 のように書いてください")
        .arg(option)
        .arg(Grammar::PersonCount - 1);
}

QString unknownKey(const QString &option)
{
    // Lists every accepted key, through keys(), after the unknown option.
    return QStringLiteral("「%1」という指定はありません。使えるのは、%2です").arg(option, keys());
}

QString emptyForm(const QString &key)
{
    // Both occurrences of %1 are filled with the key.
    return QStringLiteral("「%1=」に形がありません。%1=roto のように、= のあとに形を書いてください").arg(key);
}

QString formNotSpanish(const QString &option, const QString &form)
{
    return QStringLiteral("「%1」：形「%2」はスペイン語の小文字ではありません").arg(option, form);
}

QString nothingLeft(const QString &infinitive)
{
    return QStringLiteral("「%1」の形が 1 つも残りません。使わない時制と人称の指定を確かめてください").arg(infinitive);
}

QString unknownModel(const QString &model)
{
    // Points the user to the manual page's section on the source format for the available models.
    return QStringLiteral("活用モデル「%1」はありません。使えるモデルは man verbtable の「元データの書式」にあります")
        .arg(model);
}

QString builtOnOther(const QString &infinitive, const QStringList &models, const QString &written)
{
    // When the infinitive is itself one of the models it cannot take another model; otherwise the
    // message names, joined by the Japanese comma, the models whose conjugation it shares.
    if (models.contains(infinitive))
        return QStringLiteral("「%1」はそれ自体が活用モデルなので、モデル %2 は使えません。モデルを書かないでください")
            .arg(infinitive, written);
    return QStringLiteral(
               "「%1」は %2 と同じ活用なので、モデル %3 は使えません。%2 と書くか、モデルを書かないでください")
        .arg(infinitive, models.join(u'、'), written);
}

QString builtOnSeveral(const QString &infinitive, const QStringList &models)
{
    // For an infinitive matching several models: asks for one of them to be written as its model.
    return QStringLiteral("「%1」は %2 のどれかと同じ活用です。どれか 1 つをモデルとして書いてください")
        .arg(infinitive, models.join(u'、'));
}

QString notInfinitive(const QString &infinitive)
{
    return QStringLiteral("「%1」は -ar、-er、-ir で終わる不定詞ではありません").arg(infinitive);
}

QString unknownIrVerb(const QString &verb)
{
    return QStringLiteral("「%1」：-ír で終わる動詞で規則が活用できるのは、-eír（reír）と -oír（oír）だけです")
        .arg(verb);
}

QString wrongEnding(const QString &verb, const QString &ending, const QString &model)
{
    // ending is the one the model requires of its verbs.
    return QStringLiteral("「%1」は「%2」で終わらないので、モデル %3 は使えません").arg(verb, ending, model);
}

QString noChangingVowel(const QString &infinitive, const QString &model)
{
    // Used by ModelVerb::misfit with the model's name.
    return QStringLiteral("「%1」の語幹には、モデル %2 が変える母音がありません").arg(infinitive, model);
}

QString emptySense(const QString &gloss)
{
    // For a gloss with an empty sense: senses are to be separated by exactly one ・ or /.
    return QStringLiteral("訳語「%1」に空の意味があります。意味と意味の間には「・」か「/」を1つずつ書いてください")
        .arg(gloss);
}

QString glossNotCp932(const QString &gloss)
{
    return QStringLiteral("訳語「%1」は Shift_JIS（コードページ 932）で書けない文字を含んでいます").arg(gloss);
}

QString infinitiveTooLong(const QString &infinitive)
{
    // The limit shown is VerbRecord::FieldLength bytes; formTooLong quotes the same limit after
    // the field's caption.
    return QStringLiteral("不定詞「%1」が長すぎます。表のフィールドに入るのは %2 バイトまでです")
        .arg(infinitive)
        .arg(VerbRecord::FieldLength);
}

QString formTooLong(const QString &form, int field)
{
    return QStringLiteral("%1の形「%2」が長すぎます。表のフィールドに入るのは %3 バイトまでです")
        .arg(fieldName(field), form)
        .arg(VerbRecord::FieldLength);
}

QString noVerbs(const QString &path)
{
    // For a source with no verb line in it.
    return QStringLiteral("%1: 動詞の行が 1 つもありません").arg(path);
}

QString warning(const QString &message)
{
    // Prefixes any message with the warning label that the warnings below carry in their own text.
    return QStringLiteral("警告: ") + message;
}

QString unknownInfinitive(const QString &infinitive, const QString &model)
{
    // The model is named through modelName, so an empty model reads as the regular conjugation.
    return QStringLiteral(
               "警告: 不定詞「%1」はスペイン語の辞書にありません。つづりを確かめてください。表には%2で書きました。"
               "正しい動詞なら、辞書にない形を dictionary-exceptions.txt に理由を添えて書いてください")
        .arg(infinitive, modelName(model));
}

QString unknownForms(const QString &infinitive, const QStringList &forms)
{
    // The same note as unknownFormsNote, after the warning label and the infinitive.
    return QStringLiteral("警告: %1: ").arg(infinitive) + unknownFormsNote(forms);
}

QString unknownFormsNote(const QStringList &forms)
{
    // Gives the count of all the forms but shows at most three through firstOf.
    return QStringLiteral("辞書にない形が %1 件あります（%2）。正しい形なら dictionary-exceptions.txt に"
                          "理由を添えて書き、誤りなら正しい形を行に書いてください")
        .arg(forms.size())
        .arg(firstOf(forms));
}

QString formOf(const QString &form, const QString &otherVerb)
{
    // With no other verb the form stands alone; otherwise it is marked as that verb's form.
    return otherVerb.isEmpty() ? form : QStringLiteral("%1（%2 の形）").arg(form, otherVerb);
}

QString candidate(const QString &model, qsizetype doubted)
{
    // doubted is the count of forms under that model that the dictionary does not confirm.
    return QStringLiteral("%1（疑わしい形 %2 件）").arg(modelName(model)).arg(doubted);
}

QString modelChosen(const QString &infinitive, const QString &model, const QString &sample, const QString &line)
{
    // sample shows some of the chosen forms, line the source line that would state the choice.
    return QStringLiteral(
               "警告: %1: 辞書に合うように、%2 と同じ活用にしました（%3）。これでよければ、行を「%4」としてください")
        .arg(infinitive, model, sample, line);
}

QString twoConjugations(const QString &infinitive, const QString &model, const QString &sample, const QString &other,
                        const QString &otherSample, const QString &line)
{
    // %2 and %4 each appear twice, so each model's name is repeated while each sample appears
    // once.
    return QStringLiteral("警告: %1: 辞書は %2（%3）も %4（%5）も認めています。%2で書きました。"
                          "%4にするには、行を「%6」としてください")
        .arg(infinitive, modelName(model), sample, modelName(other), otherSample, line);
}

QString modelsTie(const QString &infinitive, const QString &model, const QString &sample, const QStringList &lines)
{
    // Each suggested line is quoted in 「」 and the quotes are joined by a phrase meaning or.
    QStringList quoted;
    for (const QString &line : lines)
        quoted << QStringLiteral("「%1」").arg(line);
    return QStringLiteral("警告: %1: 辞書に合う活用が複数あります。%2で書きました（%3）。"
                          "行にモデルを書いて選んでください：%4")
        .arg(infinitive, modelName(model), sample, quoted.join(QStringLiteral("、または")));
}

QString noModelFits(const QString &infinitive, const QString &model, const QStringList &forms,
                    const QStringList &others)
{
    // An empty list of other candidates is shown as a word meaning none instead of a blank.
    return QStringLiteral("警告: %1: どの活用モデルでも辞書にない形が残ります。%2で書きました（辞書にない形：%3）。"
                          "ほかの候補：%4。正しいモデルか、正しい形（pp=… など）を行に書いてください")
        .arg(infinitive, modelName(model), firstOf(forms),
             others.isEmpty() ? QStringLiteral("なし") : others.join(u'、'));
}

QString betterModel(const QString &infinitive, const QString &model, const QStringList &forms, const QString &better,
                    const QString &sample, const QString &line)
{
    // forms are those missing from the dictionary under model, sample the better model's forms,
    // line the line to write instead.
    return QStringLiteral("警告: %1: %2では辞書にない形があります（%3）。辞書にあるのは、%4の形（%5）です。"
                          "行を「%6」としてください")
        .arg(infinitive, modelName(model), firstOf(forms), modelName(better), sample, line);
}

QString formLine(int field, const QString &form, const QString &otherVerb)
{
    // Without another verb the form is flagged as absent from the dictionary; with one, formOf
    // marks whose form it is.
    return QStringLiteral("  %1：%2")
        .arg(fieldName(field), otherVerb.isEmpty() ? form + QStringLiteral("（辞書にない）") : formOf(form, otherVerb));
}

QString modelName(const QString &model)
{
    // An empty model name stands for the regular conjugation; any other is shown as that model's
    // type.
    return model.isEmpty() ? QStringLiteral("規則活用") : QStringLiteral("%1 型").arg(model);
}

QString emptyTable()
{
    return QStringLiteral("表が空です");
}

QString cutShort(qsizetype size, qsizetype records, qsizetype rest)
{
    // The text reads size as records of VerbRecord::Size bytes plus rest bytes, so the numbers
    // passed must add up that way.
    return QStringLiteral("ファイルが途中で切れています（%1 バイトは、%2 バイトのレコード %3 個と %4 バイト）。"
                          "表を作り直してください")
        .arg(size)
        .arg(VerbRecord::Size)
        .arg(records)
        .arg(rest);
}

QString tooManyRecords(qsizetype records, int max)
{
    // max is the number of records the listing can show.
    return QStringLiteral("レコードが %1 個あります。一覧に出せるのは %2 個までです").arg(records).arg(max);
}

QString nulPadding(qsizetype record, int field)
{
    // This and the record messages after it begin with where(), record then field caption.
    return QStringLiteral("%1: 空白でなく NUL バイトで埋めてあります").arg(where(record, field));
}

QString notCp932(qsizetype record, int field)
{
    return QStringLiteral("%1: Shift_JIS（コードページ 932）として正しくありません").arg(where(record, field));
}

QString notAscii(qsizetype record, int field, const QString &text)
{
    return QStringLiteral("%1: 「%2」が ASCII 文字だけではありません").arg(where(record, field), text);
}

QString leadingSpace(qsizetype record, int field, const QString &text)
{
    return QStringLiteral("%1: 「%2」が空白で始まっています").arg(where(record, field), text);
}

QString emptyField(qsizetype record, int field)
{
    return QStringLiteral("%1: 空です").arg(where(record, field));
}

QString noFormInUse(qsizetype record)
{
    // For a record in which every form is marked unused.
    return QStringLiteral("レコード %1: 使う形が 1 つもありません").arg(record);
}

QString duplicateRecord(qsizetype record, const QString &infinitive, qsizetype first)
{
    // first is the earlier record with the same infinitive.
    return QStringLiteral("レコード %1: 不定詞「%2」はレコード %3 にもあります").arg(record).arg(infinitive).arg(first);
}

QString unknownInfinitiveInTable(qsizetype record, const QString &infinitive)
{
    // Notes that the forms of such a record were not looked up.
    return QStringLiteral("レコード %1: 不定詞「%2」はスペイン語の辞書にありません（形は引いていません）")
        .arg(record)
        .arg(infinitive);
}

QString unknownInTable(qsizetype record, const QString &infinitive, int field, const QString &form)
{
    // Names the record, the infinitive and the field's caption before the form.
    return QStringLiteral("レコード %1、%2、%3: 「%4」はスペイン語の辞書にありません")
        .arg(record)
        .arg(infinitive, fieldName(field), form);
}

QString cannotRead(const QString &path, const QString &why)
{
    // why carries the reason for the failure; cannotWrite does the same for writing.
    return QStringLiteral("%1: 読めません（%2）").arg(path, why);
}

QString cannotWrite(const QString &path, const QString &why)
{
    return QStringLiteral("%1: 書けません（%2）").arg(path, why);
}

QString cannotMakeFolder(const QString &path)
{
    return QStringLiteral("%1: フォルダを作れません").arg(path);
}

QString noReadings(const QString &why)
{
    // why is the reason the readings failed; without them the listing cannot be searched by kana.
    return QStringLiteral("MeCab で訳語の読みを付けられなかったため（%1）、活用一覧はかなで検索できません。"
                          "Debian の mecab と mecab-ipadic-utf8 を入れてください")
        .arg(why);
}

QString noDictionary(const QString &dic)
{
    return QStringLiteral("スペイン語の辞書（%1 と .aff。Debian の hunspell-es にあります）がないため、"
                          "形を辞書で確かめていません")
        .arg(dic);
}

QString noExceptions(const QString &expected)
{
    // expected is the path where the exceptions list was looked for.
    return QStringLiteral("辞書にない正しい形の一覧 %1 がないため、oíd のような正しい形も辞書にない形として"
                          "示しています。付属の一覧 /usr/share/laparta/dictionary-exceptions.txt をそこにコピーするか、"
                          "--exceptions で一覧を指定してください")
        .arg(expected);
}

QString exceptionShape(const QString &text)
{
    // text is quoted back after the expected shape, verb: forms -- reason.
    return QStringLiteral("「動詞: 形 形 ... -- 理由」の形で書いてください。「%1」とあります").arg(text);
}

QString exceptionReason(const QString &verb)
{
    return QStringLiteral("%1 の形には、-- のあとに理由を書いてください").arg(verb);
}

QString notInSource(const QString &word, const QString &source)
{
    return QStringLiteral("「%1」は元データ %2 にない動詞です").arg(word, source);
}

QString noVerbsAtLevel(int level)
{
    // level is the highest level asked for.
    return QStringLiteral("レベル 1〜%1 の動詞がありません。元データの行に level=1〜%1 を書いてください").arg(level);
}

QString built(qsizetype verbs, qsizetype warnings)
{
    // Zero warnings get their own wording instead of a count of 0.
    return warnings == 0 ? QStringLiteral("%1 語を書きました（警告なし）").arg(verbs)
                         : QStringLiteral("%1 語を書きました（警告 %2 件）").arg(verbs).arg(warnings);
}

QString notBuilt()
{
    return QStringLiteral("問題があるため表は書きませんでした");
}

QString glossLeftOut(const QString &infinitive, const QString &gloss)
{
    // The byte limit covers infinitive and gloss together, each kanji or kana counting two bytes;
    // the gloss still appears in the listing.
    return QStringLiteral("%1: 訳語「%2」は長すぎて一覧に入らないため、表には不定詞だけを書きました"
                          "（不定詞と訳語で %3 バイトまで。漢字・かなは 1 字 2 バイト）。訳語は活用一覧に出ます")
        .arg(infinitive, gloss)
        .arg(VerbRecord::FieldLength);
}

QString dumpCutShort(qsizetype rest)
{
    // rest is the number of trailing bytes, too few for a record, that dump leaves out.
    return QStringLiteral("ファイルが途中で切れています。最後の %1 バイトはレコードの一部なので、表示していません")
        .arg(rest);
}

QString checked(qsizetype verbs)
{
    return QStringLiteral("%1 語、問題なし").arg(verbs);
}

QString checkedWithoutDictionary(qsizetype verbs)
{
    // The variant for a check that could not consult the dictionary.
    return QStringLiteral("%1 語、問題なし。ただし辞書がないため、形は確かめていません").arg(verbs);
}

QString referenceWritten(qsizetype verbs)
{
    return QStringLiteral("%1 語の活用一覧を書きました").arg(verbs);
}

QString referenceNotWritten()
{
    return QStringLiteral("表のレコードに問題があるため、活用一覧は書きませんでした");
}

QString noCommand()
{
    // Names the four commands: build, dump, check and html.
    return QStringLiteral("コマンドがありません。build、dump、check、html のどれかを書いてください");
}

QString unknownCommand(const QString &command)
{
    return QStringLiteral("「%1」というコマンドはありません。build、dump、check、html のどれかです").arg(command);
}

QString unknownOption(const QString &option)
{
    return QStringLiteral("「%1」というオプションはありません").arg(option);
}

QString missingValue(const QString &option)
{
    return QStringLiteral("%1 のあとに値を書いてください").arg(option);
}

QString fileCount(const QString &command, qsizetype given)
{
    // build takes a source file, the other commands a table; zero files asks for one, more says
    // only one is allowed and how many were given.
    const QString file = command == u"build" ? QStringLiteral("元データ") : QStringLiteral("表");
    return given == 0 ? QStringLiteral("%1 には%2を 1 つ書いてください").arg(command, file)
                      : QStringLiteral("%1 に書ける%2は 1 つだけです（%3 つあります）").arg(command, file).arg(given);
}

QString outputMissing(const QString &command)
{
    // Any command other than build gets the html wording, so only build or html should be passed.
    return command == u"build" ? QStringLiteral("build には、書く表を -o で指定してください（-o esp_verb.dat）")
                               : QStringLiteral("html には、書くフォルダーを -o で指定してください（-o reference）");
}

QString outputNotTaken(const QString &command)
{
    // For a command that writes nothing and so takes no -o.
    return QStringLiteral("%1 は何も書かないので、-o は使えません").arg(command);
}

QString optionOfOtherCommand(const QString &option, const QString &command)
{
    return QStringLiteral("%1 は %2 のオプションです").arg(option, command);
}

QString levelAndList()
{
    // --level and --verbs cannot be given together.
    return QStringLiteral("--level と --verbs は一緒には使えません。どちらか一方にしてください");
}

QString badLevelOption(const QString &value)
{
    // A level must be a number of at least 1.
    return QStringLiteral("--level「%1」：レベルは 1 以上の数で書いてください").arg(value);
}

QString seeHelp(const QString &command)
{
    // An empty command points to the general help; any other to that command's own help.
    return command.isEmpty() ? QStringLiteral("使い方は verbtable --help で見られます")
                             : QStringLiteral("使い方は verbtable %1 --help で見られます").arg(command);
}

QString help(const QString &command)
{
    // Each known command gets its own usage text; any other string, empty included, falls through
    // to the general usage.
    if (command == u"build")
        return QStringLiteral(
            "使い方：verbtable build [オプション] 元データ -o 表\n\n"
            "元データ（data/verbs.txt など。1 行に 1 語）の動詞を活用させて、表に書きます。\n"
            "使えない行があれば、すべてを行番号とともに示し、表は書きません。\n"
            "活用モデルを書かない行は、語彙のその動詞の行に従って活用させます。語彙にない動詞は、\n"
            "当てはまりうるモデルのうち辞書がこの動詞の形と認めるものを選び、そのことを 1 行で知らせます。\n"
            "辞書にない形は警告し、表はそのまま書きます。\n\n"
            "オプション：\n"
            "  -o, --output 表          書く表（esp_verb.dat など）\n"
            "  --level レベル           レベル 1 からレベルまでの動詞（元データの level=）だけを書きます\n"
            "  --verbs 一覧             ファイル一覧に並べた動詞（授業の動詞など）だけを書きます\n"
            "  --dictionary フォルダー  hunspell の辞書 es_ES のあるフォルダー（既定は /usr/share/hunspell）\n"
            "  --exceptions ファイル    辞書にない正しい形の一覧\n"
            "                           （既定は元データと同じフォルダーの dictionary-exceptions.txt）\n"
            "  --lexicon ファイル       モデルを書かない行に使う語彙\n"
            "                           （既定は元データと同じフォルダーかインストール先の verbs.txt）\n"
            "  --verbose                警告のあとに、その形を 1 行に 1 つずつ示します\n");
    if (command == u"dump")
        return QStringLiteral("使い方：verbtable dump [--accents] 表\n\n"
                              "表のレコードを 1 行に 1 つ、53 のフィールドをタブで区切って表示します。\n\n"
                              "オプション：\n"
                              "  --accents  表のつづり a'、n~、u: を、á、ñ、ü として表示します\n");
    if (command == u"check")
        return QStringLiteral(
            "使い方：verbtable check [オプション] 表\n\n"
            "表の問題と、スペイン語の辞書にない形を、レコード番号とともにすべて報告します。\n\n"
            "オプション：\n"
            "  --dictionary フォルダー  hunspell の辞書 es_ES のあるフォルダー（既定は /usr/share/hunspell）\n"
            "  --exceptions ファイル    辞書にない正しい形の一覧\n"
            "                           （既定は表と同じフォルダーの dictionary-exceptions.txt）\n\n"
            "終了ステータス：問題がなければ 0、あれば 1。辞書がなくて形を確かめられなかったときは 3 です。\n");
    if (command == u"html")
        return QStringLiteral(
            "使い方：verbtable html [--source 元データ] [--lexicon ファイル] 表 -o フォルダー\n\n"
            "表の動詞の活用一覧（ブラウザーで見る HTML のページ）をフォルダーに書きます。\n"
            "表のレコードに問題があれば（check の報告のうち辞書以外のもの）、何も書きません。\n"
            "形を辞書で引くことはしないので、先に check で確かめてください。\n\n"
            "オプション：\n"
            "  -o, --output フォルダー  書くフォルダー\n"
            "  --source 元データ        訳語を、表を作った元データから省略なしで取ります\n"
            "  --lexicon ファイル       元データのモデルを書かない行に使う語彙（build と同じ）\n"
            "                           （既定は元データと同じフォルダーかインストール先の verbs.txt）\n");
    // The general text lists the exit statuses: 0 on success, 1 for problems in source or table, 2
    // for a bad command line, 3 when check found nothing but had no dictionary.
    return QStringLiteral("使い方：verbtable コマンド [オプション] ファイル\n\n"
                          "laparta の動詞表 esp_verb.dat を作り、表示し、確かめます。\n\n"
                          "コマンド：\n"
                          "  build 元データ -o 表      元データの動詞を活用させて、表に書きます\n"
                          "  dump 表                   表のレコードをタブ区切りで表示します\n"
                          "  check 表                  表の問題と、辞書にない形を報告します\n"
                          "  html 表 -o フォルダー     表の動詞の活用一覧をフォルダーに書きます\n\n"
                          "コマンドごとの説明とオプションは、verbtable build --help のように見られます。\n"
                          "くわしくは man verbtable にあります。\n\n"
                          "終了ステータス：成功は 0、元データか表に問題があれば 1、コマンドラインが正しくなければ 2、\n"
                          "check が問題を見つけなかったものの辞書がなくて形を確かめられなかったときは 3 です。\n");
}

} // namespace TeacherMessages
