#pragma once

#include "engine/Owner.h"

namespace tavolux {

class UndoDiceManager : public Manager<UndoDiceManager> {
public:
    void SetTotalCount();
    void SetUndoPanelData();
    void UndoFeeSet();
    void SetUndoButtonListener();
    void UndoPanelOnOff(bool flag);

    bool isDiceClick = false;
    bool isWithUndoOption = false;
    bool isUsedUbdo = false;
};

}  // namespace tavolux
