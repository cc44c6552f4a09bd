<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>測試退出</translation>
    </message>
</context>
</TS>
