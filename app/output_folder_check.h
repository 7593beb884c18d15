#pragma once

#include <QString>
#include <QtGlobal>

// Why the folder `dir` cannot take an encode's output of about `estimated_bytes`, in
// words for the user, or an empty string when it can. The encode needs room for its
// output twice over: estimates run low, and the file is written beside its final name.
QString output_folder_problem(const QString &dir, double estimated_bytes);
