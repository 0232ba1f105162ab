#pragma once

class RecordSerializer;

// A component that chooses how its object looks, and can store that choice in a scan. It must read exactly what it
// wrote, and be able to do so on an inactive object.
class IScanVisualSerializer {
public:
    virtual ~IScanVisualSerializer() = default;

    virtual void serializeVisualState(RecordSerializer& a_RecordSerializer) = 0;
    virtual void deserializeVisualState(RecordSerializer& a_RecordSerializer) = 0;
};
