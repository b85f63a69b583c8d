#pragma once

#include "form_set.h"

#include <array>

// The articles and demonstratives of the その他 drill, each in box order:
// masculine singular, feminine singular, masculine plural, feminine plural.
extern const std::array<FormSet, 4> ArticleTable;
