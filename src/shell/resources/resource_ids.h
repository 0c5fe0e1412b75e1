#pragma once

#define kAppIconId 1
