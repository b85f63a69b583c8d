#pragma once

#include "reference_verb.h"

#include <QHash>
#include <QJsonArray>
#include <QString>

// The worksheet page's data, written as worksheet-data.js beside
// worksheet.html (a script, since a page opened from the disk may not fetch
// a file): each verb of the reference with its gloss, its level and the
// forms of every tense as its page shows them, the marked letters and the
// accepted forms the drill does not ask for included. The page deals the
// sheet and fills the key from it; it conjugates nothing itself.
class WorksheetData
{
public:
    // A verb, in the reference's order. Its level is that of its source
    // line (0 for none or no source); alternatives are by FormIndex label.
    void addVerb(const ReferenceVerb &verb, const QString &file, const QString &gloss, int level,
                 const QHash<int, QString> &alternatives);

    // The script that defines worksheetData for worksheet.js.
    QString script() const;

private:
    QJsonArray m_verbs;
};
