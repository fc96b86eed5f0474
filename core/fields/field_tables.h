#pragma once
// The form as data: every input row, every result row and the texts the form shows, each in
// a header of its own.

#include "fields/field_ids.h"
#include "fields/input_table.h"
#include "fields/result_table.h"
#include "fields/screen_groups.h"
#include "fields/window_texts.h"
