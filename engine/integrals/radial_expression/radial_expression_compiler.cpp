#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/integrals/radial_expression/expression_terms.h"
#include "engine/integrals/radial_expression/radial_expression.h"

namespace kalp {
namespace {

char upper_case_char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

struct FunctionName {
  std::string_view name;
  RadialFunction function;
};

// Longest names first, so that ASIN is not read as SIN after a stray "A".
constexpr std::array<FunctionName, 11> function_names{{
    {"ASIN", RadialFunction::asin},
    {"ACOS", RadialFunction::acos},
    {"ATAN", RadialFunction::atan},
    {"SQRT", RadialFunction::sqrt},
    {"SIN", RadialFunction::sin},
    {"COS", RadialFunction::cos},
    {"TAN", RadialFunction::tan},
    {"LOG", RadialFunction::log10},
    {"EXP", RadialFunction::exp},
    {"ABS", RadialFunction::abs},
    {"LN", RadialFunction::ln},
}};

// The function whose name ends right before position; what stands before
// the name is left to the term parser, which refuses letters it does not know.
const FunctionName* recognise_function_name(std::string_view text, std::size_t position) {
  for (const FunctionName& entry : function_names)
    if (text.substr(0, position).ends_with(entry.name)) return &entry;
  return nullptr;
}

// The working text: upper case, blanks dropped, parentheses balanced and
// nested no deeper than the levels allow.
std::string working_text(std::string_view text) {
  std::string working;
  int depth = 0;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    if (c == '(' && ++depth > expression_max_nesting) refuse_expression();
    if (c == ')' && --depth < 0) refuse_expression();
    working += upper_case_char(c);
  }
  if (depth != 0 || working.size() > static_cast<std::size_t>(expression_text_length)) refuse_expression();
  return working;
}

struct GroupSpan {
  std::size_t start;  // the "(" or the first letter of the function name
  std::size_t end;    // the ")"
};

// Compiles every innermost pair of parentheses of text as a group and gives
// their spans, in order.
std::vector<GroupSpan> compile_innermost_groups(std::string_view text, int level, CompiledExpression& record) {
  std::vector<GroupSpan> spans;
  for (std::size_t open = text.find('('); open != std::string_view::npos; open = text.find('(', open + 1)) {
    const std::size_t next = text.find_first_of("()", open + 1);
    if (text[next] != ')') continue;
    split_expression_terms(text.substr(open + 1, next - open - 1), level, record);
    const ExpressionGroup& group = record.groups[static_cast<std::size_t>(record.group_count - 1)];
    if (record.group_count > expression_max_placeholders ||
        group.last_term - group.first_term + 1 > expression_max_group_terms)
      refuse_expression();
    GroupSpan span{open, next};
    if (const FunctionName* name = recognise_function_name(text, open)) {
      if (record.function_count == expression_max_calls) refuse_expression();
      ++record.function_count;
      record.groups[static_cast<std::size_t>(record.group_count - 1)].function = name->function;
      span.start -= name->name.size();
    }
    spans.push_back(span);
  }
  return spans;
}

// Replaces each span by the placeholder of its group, numbered from
// first_group.
std::string renumber_expression_groups(std::string_view text, const std::vector<GroupSpan>& spans, int first_group) {
  std::string renumbered;
  std::size_t kept_from = 0;
  int group = first_group;
  for (const GroupSpan& span : spans) {
    renumbered.append(text.substr(kept_from, span.start - kept_from));
    renumbered += static_cast<char>('a' + group++ - 1);
    kept_from = span.end + 1;
  }
  renumbered.append(text.substr(kept_from));
  return renumbered;
}

}  // namespace

void compile_radial_expression(std::string_view text, CompiledExpression& record) {
  record.text.clear();
  for (char c : text) record.text += upper_case_char(c);
  std::string working = working_text(record.text);
  for (int level = 1;; ++level) {
    record.level_count = level;
    const int first_group = record.group_count + 1;
    const std::vector<GroupSpan> spans = compile_innermost_groups(working, level, record);
    if (spans.empty()) {
      split_expression_terms(working, level, record);  // the top level
      return;
    }
    working = renumber_expression_groups(working, spans, first_group);
  }
}

}  // namespace kalp
