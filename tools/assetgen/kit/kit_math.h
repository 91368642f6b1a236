// Constants the recipes share.
#pragma once

constexpr float kPi = 3.14159265f;
