#pragma once

#include <QString>
#include <QStringList>

// The teacher's sentences: what verbtable and the source reader say about a
// source, a table and a command line. Each says what happened, where, and
// what to do. Persons are named by their captions (１人称 単数), tenses by
// the verb screen's, verbs are counted in 語 and findings in 件, and the
// files by the manual's names: 元データ (the source), 表 (the table),
// 活用一覧 (the HTML pages).
namespace TeacherMessages {

// "不定詞", "過去分詞", "直説法過去 ３人称 単数"...: a record's field.
QString fieldName(int field);
// "a、b、c…": the first few of a list of forms.
QString firstOf(const QStringList &forms);
// "file:line: message": a message about one line of a file.
QString atLine(const QString &path, int line, const QString &message);

// A line of the source.
QString notUtf8();
QString controlCharacter(const QString &code);
QString onlyOneWord(const QString &word);
QString notSpanishWord(const QString &infinitive);
QString duplicateLine(const QString &infinitive, int line);
QString outOfOrder(const QString &infinitive, const QString &before, int beforeLine);
QString badLevel(const QString &option);
QString secondLevel(const QString &second, const QString &first);
QString secondModel(const QString &second, const QString &first);
QString formForUnusedTense(const QString &option, const QString &tense);
QString badPersons(const QString &option);
QString unknownKey(const QString &option);
QString emptyForm(const QString &key);
QString formNotSpanish(const QString &option, const QString &form);
QString nothingLeft(const QString &infinitive);
QString unknownModel(const QString &model);
QString builtOnOther(const QString &infinitive, const QStringList &models, const QString &written);
QString builtOnSeveral(const QString &infinitive, const QStringList &models);
QString notInfinitive(const QString &infinitive);
QString unknownIrVerb(const QString &verb);
QString wrongEnding(const QString &verb, const QString &ending, const QString &model);
QString noChangingVowel(const QString &infinitive, const QString &model);
QString emptySense(const QString &gloss);
QString glossNotCp932(const QString &gloss);
QString infinitiveTooLong(const QString &infinitive);
QString formTooLong(const QString &form, int field);
QString noVerbs(const QString &path);

// The dictionary's word on a line, a warning that does not stop the build.
// "警告: " and the message.
QString warning(const QString &message);
QString unknownInfinitive(const QString &infinitive, const QString &model);
QString unknownForms(const QString &infinitive, const QStringList &forms);
// The same, as a sentence after another warning of the verb.
QString unknownFormsNote(const QStringList &forms);
QString modelChosen(const QString &infinitive, const QString &model, const QString &sample, const QString &line);
// The dictionary accepts a second conjugation too, often the standard one
// (errar: erro, accepted mostly in the Americas, and yerro).
QString twoConjugations(const QString &infinitive, const QString &model, const QString &sample, const QString &other,
                        const QString &otherSample, const QString &line);
QString modelsTie(const QString &infinitive, const QString &model, const QString &sample, const QStringList &lines);
QString noModelFits(const QString &infinitive, const QString &model, const QStringList &forms,
                    const QStringList &others);
QString betterModel(const QString &infinitive, const QString &model, const QStringList &forms, const QString &better,
                    const QString &sample, const QString &line);
// "  直説法過去 ３人称 単数：hablió（辞書にない）", a line of --verbose.
QString formLine(int field, const QString &form, const QString &otherVerb);
// "competo（competer の形）", or the form alone when it is no word.
QString formOf(const QString &form, const QString &otherVerb);
// "pedir 型（疑わしい形 2 件）": a model that the dictionary doubts less.
QString candidate(const QString &model, qsizetype doubted);
// "pedir 型" or "規則活用".
QString modelName(const QString &model);

// The table.
QString emptyTable();
QString cutShort(qsizetype size, qsizetype records, qsizetype rest);
QString tooManyRecords(qsizetype records, int max);
QString nulPadding(qsizetype record, int field);
QString notCp932(qsizetype record, int field);
QString notAscii(qsizetype record, int field, const QString &text);
QString leadingSpace(qsizetype record, int field, const QString &text);
QString emptyField(qsizetype record, int field);
QString noFormInUse(qsizetype record);
QString duplicateRecord(qsizetype record, const QString &infinitive, qsizetype first);
QString unknownInfinitiveInTable(qsizetype record, const QString &infinitive);
QString unknownInTable(qsizetype record, const QString &infinitive, int field, const QString &form);

// The files around the table.
QString cannotRead(const QString &path, const QString &why);
QString cannotWrite(const QString &path, const QString &why);
QString cannotMakeFolder(const QString &path);
QString noReadings(const QString &why);
QString noDictionary(const QString &dic);
QString noExceptions(const QString &expected);
QString exceptionShape(const QString &text);
QString exceptionReason(const QString &verb);
QString notInSource(const QString &word, const QString &source);
QString noVerbsAtLevel(int level);

// What a command did.
QString built(qsizetype verbs, qsizetype warnings);
QString notBuilt();
QString glossLeftOut(const QString &infinitive, const QString &gloss);
QString dumpCutShort(qsizetype rest);
QString checked(qsizetype verbs);
QString checkedWithoutDictionary(qsizetype verbs);
QString referenceWritten(qsizetype verbs);
QString referenceNotWritten();

// The command line.
QString noCommand();
QString unknownCommand(const QString &command);
QString unknownOption(const QString &option);
QString missingValue(const QString &option);
QString fileCount(const QString &command, qsizetype given);
QString outputMissing(const QString &command);
QString outputNotTaken(const QString &command);
QString optionOfOtherCommand(const QString &option, const QString &command);
QString levelAndList();
QString badLevelOption(const QString &value);
QString seeHelp(const QString &command);
// --help, for the tool or one command.
QString help(const QString &command);

} // namespace TeacherMessages
