#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The kana readings of Japanese glosses (食べる → たべる), so that a learner
// who cannot write a kanji finds its verb by its sound. The readings come
// from MeCab, Debian's Japanese morphological analyser, with its IPA
// dictionary, run once over all the glosses; the few words it misreads are
// read from a list of their own.
class GlossReadings
{
public:
    // gloss → its reading in hiragana. Empty, with warning set, when MeCab
    // cannot be run; a gloss it gives no reading for is left out. A gloss
    // is one sense (続ける, not 続ける・ついて行く).
    static QHash<QString, QString> read(const QStringList &glosses, QString *warning);

    // カタカナ → かたかな; anything else is kept.
    static QString toHiragana(QString text);
};
