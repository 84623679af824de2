#pragma once
// The controls of the loan request window FORM45, with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class LoanRequestControl : int {
    Form = 0,
    Rules = 100,
    Amount = 105,
    Cancel = 110,
    AmountCaption = 115,
    Exit = 120,
};

inline constexpr kit::FormRef<LoanRequestControl> kLoanRequest{"FORM45"};

WindowRoute loanRequestWindow();
