#pragma once

#include <QString>
#include <QStringList>

// One item of a built-in drill table: its caption in the item list and its
// expected forms, in the order of the entry boxes.
struct FormSet
{
    QString caption;
    QStringList forms;
};
