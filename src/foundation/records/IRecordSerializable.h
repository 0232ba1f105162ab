#pragma once

class RecordSerializer;

// A record that writes its fields to a byte stream, and reads them back in the same order.
class IRecordSerializable {
public:
    virtual ~IRecordSerializable() = default;

    virtual void Serialize(RecordSerializer& a_RecordSerializer) const = 0;
    virtual void Deserialize(RecordSerializer& a_RecordSerializer) = 0;
};
